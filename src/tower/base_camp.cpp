/*
 * Handles the camp's five commands and its opening. Four commands choose a neighbouring place and
 * share one footstep and one faded move; the fifth starts ErClimb inside a transition, which moves
 * the run to floor 2 and the first corridor. When the run is flagged to show its ending, opening
 * the camp passes straight on to the ending place.
 */
#include "tower/base_camp.h"

#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "shell/transition_panel.h"
#include "tower/knight.h"
#include "tower/place_manager.h"
#include "tower/tower_roka1.h"
#include "tower/warp_stone.h"

namespace bs {

BaseCamp::BaseCamp(PlaceManager& manager) : BasePlace(manager) {
    textData = UIButtonTextData{};
    // The order matters: an entry's position is the command id that OnClick switches on.
    commandStringList = {StringKey::CAMP_SELECT_1W, StringKey::CAMP_SELECT_2,
                         StringKey::CAMP_SELECT_3, StringKey::CAMP_SELECT_4,
                         StringKey::CAMP_SELECT_5};
}

void BaseCamp::OpenPlace() {
    if (const GameManager* game = GameManager::Inst(); game != nullptr && game->showEnding) {
        Manager().PlaceChangeNoTransition(*Manager().endingKnight);
        // Returns before OpenPlaceDetail, so the camp's music, text and command routine do not
        // start over the ending.
        return;
    }
    npcComment = {Text(StringKey::CAMP_HALL_01)};
    OpenPlaceDetail(Clip::AudioClipBgmFirstFloor, StringKey::NPCNAME_CAMP, npcComment, BG::BaseCamp,
                    "", false);
}

void BaseCamp::OnClick(int id) {
    BasePlace* next = nullptr;
    switch (id) {
        case 0:
            next = Manager().knight;
            break;
        case 1:
            next = Manager().warpStone;
            break;
        case 2:
            next = Manager().blacksmith;
            break;
        case 3:
            next = Manager().peddler;
            break;
        case 4:
            OnClick_Start();
            // Leaves without reaching the shared tail, because ErClimb plays the footstep and
            // changes the place itself.
            return;
        default:
            return;
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipFootStep);
    Manager().PlaceChanger(*next);
}

void BaseCamp::OnClick_Start() {
    Manager().StartRoutine(Manager().ErTransitionEvents(ErClimb()));
}

Routine BaseCamp::ErClimb() {
    const TransitionPanel* panel = TransitionPanel::Inst();
    co_await Wait(panel != nullptr ? panel->wait : 0.0);
    // Looks the text manager up on each poll and counts a missing one as finished, so the climb
    // cannot hang on it.
    auto done = [] {
        const TextManager* messages = TextManager::Inst();
        return messages == nullptr || messages->endTextQueue;
    };
    co_await Until(done);
    SoundManager::Inst().PlaySE(Clip::AudioClipFootStep);
    // Written before the place change, so the corridor opens with the run already on floor 2.
    GameManager::Inst()->currentFloor = 2;
    // The exterior view follows every change of floor, not only the stairs.
    Manager().outsideView().SetPosition();
    // No transition of its own: this routine already runs inside the one OnClick_Start began.
    Manager().PlaceChangeNoTransition(*Manager().towerRoka1);
}

}  // namespace bs
