#pragma once
// The places of the main scene and the moves between them. Each place is one fixed object owned
// here; the current and previous place are read from the save when the manager is created, and
// once before the first frame it starts the run (GameManager.Init) and then resumes the saved
// battle or opens the current place.

#include <array>
#include <memory>

#include "platform/routine.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"
#include "tower/base_place.h"

namespace bs {

class Knight;
class Treasure;
class WarpStone;

class PlaceManager : public Singleton<PlaceManager>, public StateReporter {
  public:
    static constexpr int kPlaceCount = 21;

    PlaceManager();
    ~PlaceManager() override;

    // Reads the current and previous place from the save (LoadPlace).
    void Init();
    // A faded move: cover, change place, save, uncover.
    void PlaceChanger(BasePlace& nextPlace);
    // At once: no fade, no wait, no bad-status tick, no save.
    void PlaceChangeNoTransition(BasePlace& nextPlace);
    bool IsInTransition() const { return isInTransition; }
    void CommandCover(bool trigger);
    // A press on place command `index`: accepted only while the run takes commands; it locks
    // them for a while, saves, and hands the command to the current place.
    void OnClickCommand(int index);
    // Shows a place's name and commands (the places call it when they open).
    void ShowPlace(const BasePlace& place);

    // The place object of a PlaceType value (1 to 21), or null.
    BasePlace* PlaceAt(int placeType) const;

    void ReportState(StateBlock& block) const override;

    BasePlace* currentPlace = nullptr;
    BasePlace* prevPlace = nullptr;
    bool isInTransition = false;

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
    BasePlace* baseCamp = nullptr;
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

  private:
    void BuildPlaces();
    void BuildView();
    void PlaceChange(BasePlace& nextPlace);
    Routine ErPlaceChange(BasePlace* nextPlace);

    // Indexed by PlaceType value - 1.
    std::array<std::unique_ptr<BasePlace>, kPlaceCount> places_;
    std::shared_ptr<ui::Text> placeName_;
    std::array<std::shared_ptr<ui::Button>, BasePlace::kCommandCount> commands_;
    std::shared_ptr<ui::Panel> commandCover_;
};

}  // namespace bs
