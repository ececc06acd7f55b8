/*
 * Sells the inn's four services for blood. OpenPlace shows the keeper, and OnClick turns a command
 * id into a routine started on the PlaceManager. A service that applies goes through
 * ServiceCommand, which covers the commands, states the price, waits for the yes/no window and on
 * yes hands the price to Serve; Serve checks and takes the blood, then calls Apply. A cure the
 * knight does not need goes to NoStatus instead, which costs nothing. The routines share the
 * command cover: Serve lifts the one that ServiceCommand put up and does not set it itself.
 */
#include "tower/rest.h"

#include "character/player_unit.h"
#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {
namespace {

struct ServiceTexts {
    StringKey offer;
    StringKey result;
};

// Pairs each service's question with the line shown once it is paid for. The HP service takes its
// result line from a statue key. The return after the switch covers a value outside the enum,
// which gets the HP texts.
ServiceTexts TextsOf(Rest::Service service) {
    switch (service) {
        case Rest::Service::HpMax:
            return {StringKey::EVENT_INN_HP, StringKey::EVENT_GODSTATUE_BLESS_B};
        case Rest::Service::Poison:
            return {StringKey::EVENT_INN_POISON, StringKey::RECOVER_INN_POISON};
        case Rest::Service::Petro:
            return {StringKey::EVENT_INN_STONE, StringKey::RECOVER_INN_STONE};
        case Rest::Service::Curse:
            return {StringKey::EVENT_INN_CURSE, StringKey::RECOVER_INN_CURSE};
    }
    return {StringKey::EVENT_INN_HP, StringKey::EVENT_GODSTATUE_BLESS_B};
}

}  // namespace

Rest::Rest(PlaceManager& manager, const RoomsSettings& settings)
    : RoomPlace(manager),
      hpBlood(settings.hpBlood),
      poisonBlood(settings.poisonBlood),
      petroBlood(settings.petroBlood),
      curseBlood(settings.curseBlood) {
    textData = UIButtonTextData{};
    // The order must match the ids in OnClick: entry 0 is the HP service and entry 4 is leaving.
    commandStringList = {StringKey::EVENT_INN_SELECT_1, StringKey::EVENT_INN_SELECT_2,
                         StringKey::EVENT_INN_SELECT_3, StringKey::EVENT_INN_SELECT_4,
                         StringKey::SELECT_LEAVE};
}

void Rest::OnClick(int id) {
    switch (id) {
        case 0:
            OnClick_00();
            break;
        case 1:
            OnClick_01();
            break;
        case 2:
            OnClick_02();
            break;
        case 3:
            OnClick_03();
            break;
        case 4:
            OnClick_04();
            break;
        default:
            break;
    }
}

void Rest::OpenPlace() {
    // The empty first argument passes no music clip; StorageMan hands one over in the same
    // position.
    OpenPlaceDetail(std::nullopt, StringKey::NPCNAME_DEADMAN02,
                    std::vector<StringKey>{StringKey::EVENT_INN_TALK}, BG::TowerRoom, npcImage,
                    true);
    npcComment = {Text(StringKey::EVENT_INN_TALK)};
}

void Rest::ClosePlace() {
    ClearNPC(true);
}

// Worked out from the current floor on each call, so nothing has to be refreshed when the knight
// climbs. On floor 7 with petroBlood at 3 the cure costs 21. A value outside the enum costs 0.
int Rest::Price(Service service) const {
    const int floor = Game().currentFloor;
    switch (service) {
        case Service::HpMax:
            return floor * hpBlood;
        case Service::Poison:
            return floor * poisonBlood;
        case Service::Petro:
            return floor * petroBlood;
        case Service::Curse:
            return floor * curseBlood;
    }
    return 0;
}

bool Rest::NeedsService(Service service) const {
    const PlayerUnit& knight = Player();
    switch (service) {
        case Service::HpMax:
            // Current HP plays no part here, and OnClick_00 starts the HP service without asking
            // at all; only the three cures are gated by this test.
            return true;
        case Service::Poison:
            return knight.poison != 0;
        case Service::Petro:
            return knight.petro != 0;
        case Service::Curse:
            return knight.isCurse;
    }
    return false;
}

void Rest::OnClick_00() {
    Manager().StartRoutine(HpMaxCommand());
}

void Rest::OnClick_01() {
    // The status is tested at the press, before any window opens, so a healthy knight gets the
    // NoStatus message and no question.
    Manager().StartRoutine(NeedsService(Service::Poison) ? PoisonCommand() : NoPoison());
}

void Rest::OnClick_02() {
    Manager().StartRoutine(NeedsService(Service::Petro) ? PetroCommand() : NoPetro());
}

void Rest::OnClick_03() {
    Manager().StartRoutine(NeedsService(Service::Curse) ? CurseCommand() : NoCurse());
}

void Rest::OnClick_04() {
    Manager().StartRoutine(Leave());
}

void Rest::OpenSelectWindow() {
    TwoChoise& select = Manager().twoChoise;
    select.OpenChoiseCommand();
    select.ChangeYesText(Text(StringKey::SELECT_AGREE));
    select.ChangeNoText(Text(StringKey::SELECT_REFUSE));
}

void Rest::Offer(Service service) {
    QueueAndPlay({Replace(Text(TextsOf(service).offer), "{0}", std::to_string(Price(service)))});
}

Routine Rest::ServiceCommand(Service service) {
    OpenSelectWindow();
    // The inn's own commands wait under the question, so that a second offer cannot start
    // while this one waits for its answer; answering no uncovers them.
    Manager().CommandCover(true);
    // Fixed before the wait, so the amount handed to Serve is the one worked out when the question
    // was put.
    const int price = Price(service);
    Offer(service);
    TwoChoise* select = &Manager().twoChoise;
    // A window that closes without an answer also ends the wait; otherwise this routine would wait
    // on with the commands still covered. The test after the wait tells the two endings apart.
    auto answered = [select] { return select->selected || !select->isActive; };
    co_await Until(answered);
    if (!select->selected) {
        Manager().CommandCover(false);
        co_return;
    }
    // Result 0 is the yes answer. The window is closed before Serve starts to wait on the text
    // queue.
    if (select->result == 0) {
        select->CloseChoiseCommand();
        co_await Serve(service, price);
    } else {
        QueueAndPlay({Text(StringKey::EVENT_INN_TALK)});
        select->CloseChoiseCommand();
    }
}

void Rest::Apply(Service service) {
    PlayerUnit& knight = Player();
    switch (service) {
        case Service::HpMax:
            // HP is written straight into the field, so the view has to be refreshed here; the
            // cures go through the unit's own Removal methods.
            knight.currentHp = knight.maxHp;
            knight.UpdateView();
            break;
        case Service::Poison:
            knight.RemovalPoison();
            break;
        case Service::Petro:
            knight.RemovalPetro();
            break;
        case Service::Curse:
            knight.RemovalCurse();
            break;
    }
}

Routine Rest::Serve(Service service, int blood) {
    GameManager& game = Game();
    // Blood equal to the price is enough: with 12 blood and a price of 12 the sale goes through
    // and leaves 0. There is no co_await between this test, the payment and Apply, so no other
    // routine can change the blood in between.
    if (game.currentBlood < static_cast<float>(blood)) {
        if (TextManager* messages = TextManager::Inst()) {
            messages->AddMessage(Text(StringKey::NGTEXT_BLOOD));
        }
    } else {
        game.currentBlood -= static_cast<float>(blood);
        game.SetBloodText();
        Apply(service);
        // Lets the text already queued, such as the offer, finish before the result lines are
        // added. TextManager is looked up after the wait, not held across it.
        co_await WaitQueue();
        if (TextManager* messages = TextManager::Inst()) {
            messages->AddMessage(Text(StringKey::RECOVER_INN_TEXT));
            messages->AddMessage(Text(StringKey::WAIT_TEXT));
            messages->AddMessage(Text(TextsOf(service).result));
        }
    }
    // Both branches have only added messages, so they share this play call, which brings no text
    // of its own, and the wait after it. The commands are uncovered once the queue has ended.
    QueueAndPlay({});
    co_await WaitQueue();
    Manager().CommandCover(false);
    SoundManager::Inst().PlaySE(Clip::AudioClipGoddess);
}

Routine Rest::NoStatus(StringKey status) {
    Manager().CommandCover(true);
    // The status name is itself a looked-up text, put in place of the {Badstatus} token.
    QueueAndPlay({Replace(Text(StringKey::BE_NOT_BADSTATUS), "{Badstatus}", Text(status))});
    co_await WaitQueue();
    Manager().CommandCover(false);
}

Routine Rest::Leave() {
    // Nothing here lifts the cover again, because the routine ends by leaving the room.
    Manager().CommandCover(true);
    QueueAndPlay({Text(StringKey::EVENT_INN_BYE)});
    co_await LeaveAfterTheWords();
}

void Rest::ReportState(StateBlock& block) const {
    // Prices in command order: on floor 3 with the default settings the line reads "inn prices 6 3
    // 9 12".
    block.Add("room", "inn prices " + std::to_string(Price(Service::HpMax)) + " " +
                          std::to_string(Price(Service::Poison)) + " " +
                          std::to_string(Price(Service::Petro)) + " " +
                          std::to_string(Price(Service::Curse)));
}

}  // namespace bs
