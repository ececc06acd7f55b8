#pragma once
// The inn: a dead man who, for blood priced by the floor, restores the knight's HP to the
// maximum, cures poison or petrification, or lifts a curse. Commands: 0 HP, 1 poison,
// 2 petrification, 3 curse, 4 leave. It keeps nothing between visits and does not save by
// itself: every command press has saved before it is handled.

#include "tower/room_place.h"
#include "tower/rooms_settings.h"

namespace bs {

class Rest : public RoomPlace {
  public:
    enum class Service { HpMax, Poison, Petro, Curse };

    Rest(PlaceManager& manager, const RoomsSettings& settings);

    void OnClick(int id) override;
    void OpenPlace() override;
    void ClosePlace() override;

    // currentFloor x the service's blood per floor.
    int Price(Service service) const;
    // Whether the knight has what the service cures (the HP service is always offered).
    bool NeedsService(Service service) const;

    void ReportState(StateBlock& block) const override;

    int hpBlood;
    int poisonBlood;
    int petroBlood;
    int curseBlood;
    std::string npcImage = "Images/NPC/Innkeeper";

  private:
    void OnClick_00();
    void OnClick_01();
    void OnClick_02();
    void OnClick_03();
    void OnClick_04();
    void OpenSelectWindow();
    Routine HpMaxCommand() { return ServiceCommand(Service::HpMax); }
    Routine PoisonCommand() { return ServiceCommand(Service::Poison); }
    Routine PetroCommand() { return ServiceCommand(Service::Petro); }
    Routine CurseCommand() { return ServiceCommand(Service::Curse); }
    Routine HpMax(int blood) { return Serve(Service::HpMax, blood); }
    Routine Poison(int blood) { return Serve(Service::Poison, blood); }
    Routine Petro(int blood) { return Serve(Service::Petro, blood); }
    Routine Curse(int blood) { return Serve(Service::Curse, blood); }
    Routine NoPoison() { return NoStatus(StringKey::BE_STATUS_POISON); }
    Routine NoPetro() { return NoStatus(StringKey::BE_STATUS_STONE); }
    Routine NoCurse() { return NoStatus(StringKey::BE_STATUS_CURCE); }
    Routine Leave();

    // The offer, the yes/no answer, and the service or the keeper's talk again.
    Routine ServiceCommand(Service service);
    // Takes the price and applies the service, or refuses for lack of blood.
    Routine Serve(Service service, int blood);
    Routine NoStatus(StringKey status);
    void Offer(Service service);
    void Apply(Service service);
};

}  // namespace bs
