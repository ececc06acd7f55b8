#pragma once
// The places of the main scene and the moves between them. Each place is one fixed object owned
// here; the current and previous place are read from the save when the manager is created, and
// once before the first frame it starts the run (GameManager.Init) and then resumes the saved
// battle or opens the current place. A faded move runs inside ErTransitionEvents, which ends
// with the bad-status tick and a save.

#include <array>
#include <memory>
#include <string>

#include "platform/routine.h"
#include "platform/state_report.h"
#include "run/singleton.h"
#include "tower/base_place.h"
#include "tower/exploration_screen.h"
#include "tower/rooms_settings.h"
#include "tower/two_choise.h"

namespace bs {

class BaseCamp;
class IndoorPlace;
class Knight;
class TowerRoka1;
class TowerRoka2;
class Treasure;
class WarpStone;
struct SceneSettings;

class PlaceManager : public Singleton<PlaceManager>, public StateReporter {
  public:
    static constexpr int kPlaceCount = 21;

    // The tables and timings of the places come from `settings`, the rooms' values from `rooms`
    // (the shipped file when none).
    explicit PlaceManager(const SceneSettings* settings = nullptr,
                          const RoomsSettings* rooms = nullptr);
    ~PlaceManager() override;

    // Reads the current and previous place from the save (LoadPlace).
    void Init();
    // A faded move whose inner routine is PlaceChange(nextPlace).
    void PlaceChanger(BasePlace& nextPlace);
    // At once: no fade, no wait, no bad-status tick, no save.
    void PlaceChangeNoTransition(BasePlace& nextPlace);
    void UpStairs();
    void DownStairs();
    // The transition wrapper: fade out, run `events`, fade back, then the bad-status tick.
    Routine ErTransitionEvents(Routine events);
    // Poison then curse after a faded move, then the save.
    Routine ExecuteDebuff();
    void CommandCover(bool trigger);
    void SetDeadGreyOut();
    bool IsInTransition() const { return isInTransition; }
    void FinishTransition() { isInTransition = false; }
    // False when the previous place is a corridor, the hunter, the blood shadow or the
    // observer.
    bool IsInRoomPrevPlace() const;
    // A press on place command `id`: accepted only while the run takes commands and no menu
    // is open; it locks them for a while, saves, and hands the command to the current place.
    void OnClickCommand(int id);

    // The place object of a PlaceType value (1 to 21), or null.
    BasePlace* PlaceAt(int placeType) const;
    ExplorationScreen& Screen() { return screen_; }
    const SceneSettings& Settings() const { return *settings_; }
    const RoomsSettings& Rooms() const { return rooms_; }
    // What the last corridor roll or battle start met (shown in the state block).
    void NoteEvent(std::string event) { lastEvent_ = std::move(event); }

    void ReportState(StateBlock& block) const override;

    BasePlace* currentPlace = nullptr;
    BasePlace* prevPlace = nullptr;
    bool isInTransition = false;
    OutsideView& outsideView() { return screen_.outsideView; }
    TwoChoise twoChoise;

    BasePlace* baseCamp = nullptr;
    BasePlace* towerRoka1 = nullptr;
    BasePlace* towerRoka2 = nullptr;
    BasePlace* indoor = nullptr;
    BasePlace* evilStatue = nullptr;
    BasePlace* goddessStatue = nullptr;
    BasePlace* bloodShadow = nullptr;
    BasePlace* hunter = nullptr;
    BasePlace* merchant = nullptr;
    BasePlace* priest = nullptr;
    WarpStone* warpStone = nullptr;
    Treasure* treasure = nullptr;
    BasePlace* observer = nullptr;
    Knight* knight = nullptr;
    BasePlace* storageMan = nullptr;
    BasePlace* lastBossBefore = nullptr;
    BasePlace* lastBossAfter = nullptr;
    BasePlace* endingKnight = nullptr;
    BasePlace* cyclops = nullptr;
    BasePlace* blacksmith = nullptr;
    BasePlace* peddler = nullptr;

  protected:
    void SingletonAwake() override;
    void SingletonStart() override;
    void Update(double deltaSeconds) override;

  private:
    void BuildPlaces();
    void PlaceChangeNow(BasePlace& nextPlace);
    Routine PlaceChange(BasePlace* nextPlace);
    Routine ErUpStairs();
    Routine ErDownStairs();
    bool KeepsCommandsCovered(const BasePlace* place) const;
    bool IsMenuOpen() const;
    void OpenStatus();
    // The battle's music knows the hunter's and this floor's observer's enemies.
    void TellBattleTheFigures();

    const SceneSettings* settings_;
    RoomsSettings rooms_;
    // Indexed by PlaceType value - 1.
    std::array<std::unique_ptr<BasePlace>, kPlaceCount> places_;
    ExplorationScreen screen_;
    std::string lastEvent_;
};

}  // namespace bs
