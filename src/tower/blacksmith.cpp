/*
 * Opens a workshop place and runs the blacksmith's two commands. WorkshopPlace makes sure a
 * CyclopsManager exists and provides the opening, the closing and the state report; Blacksmith
 * adds its pictures, its lines and the command handling. Power up hands over to the CyclopsManager
 * while the blacksmith stays the current place, and leave goes back to the camp.
 */
#include "tower/blacksmith.h"

#include "character/cyclops_manager.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/text_manager.h"
#include "tower/place_manager.h"

namespace bs {

WorkshopPlace::WorkshopPlace(PlaceManager& manager, const TradersSettings& settings)
    : BasePlace(manager) {
    // Has to hold a value even though the keys supply the texts: CommandLabel gives no label at
    // all without it.
    textData = UIButtonTextData{};
    commandStringList = {StringKey::SELECT_POWERUP, StringKey::SELECT_LEAVE};
    // The scene normally holds the workshop already; a scene without it gets it here.
    if (CyclopsManager::Inst() == nullptr) {
        manager.GetScene().Create<CyclopsManager>(settings);
    }
}

// Repeats the steps of OpenPlaceDetail instead of calling it, because that function stops the
// music when given no clip. A change to the standard opening, such as the cover or the final
// routine, has to be made here as well.
void WorkshopPlace::OpenWorkshop(StringKey speaker, StringKey line, bool inRoom) {
    CountOpen();
    Manager().CommandCover(true);
    isActiveCommand = false;
    // The two kinds of backdrop take different routes: a listed background by index, or a picture
    // by its path.
    if (backdropImage.empty()) {
        SetBackgroundImage(BG::TowerRoom);
    } else {
        Manager().Screen().SetBackgroundPicture(backdropImage);
    }
    Manager().Screen().SetSpeaker(Text(speaker));
    npcComment = {Text(line)};
    QueueAndPlay(npcComment);
    UpdateText();
    Manager().Screen().ShowNpc(npcImage);
    if (GameManager* game = GameManager::Inst()) {
        game->inRoom = inRoom;
    }
    Manager().StartRoutine(WaitTextAndEnableButton());
}

void WorkshopPlace::ClosePlace() {
    ClearNPC(true);
}

void WorkshopPlace::ReportState(StateBlock& block) const {
    block.Add("trader", "workshop");
}

Blacksmith::Blacksmith(PlaceManager& manager, const TradersSettings& settings)
    : WorkshopPlace(manager, settings) {
    npcImage = "Images/NPC/Blacksmith";
    backdropImage = "Images/BG/Forge";
}

void Blacksmith::OpenPlace() {
    OpenWorkshop(StringKey::BLACKSMITH_NAME, StringKey::BLACKSMITH_TALK01, false);
}

void Blacksmith::OnClick(int id) {
    // Presses are dropped until the opening has settled and again once leaving has begun, as
    // OnClickExit clears the flag before its fade.
    if (!isActiveCommand) {
        return;
    }
    if (id == 0) {
        OnClickPowerUp();
    } else if (id == 1) {
        OnClickExit();
    }
}

void Blacksmith::OnClickPowerUp() {
    if (TextManager* text = TextManager::Inst()) {
        // The talk line goes out before the equipment selection opens, and either step is skipped
        // if its manager is absent.
        text->FlushText(Text(StringKey::CYCLOPS_TALK01));
    }
    if (CyclopsManager* workshop = CyclopsManager::Inst()) {
        workshop->OpenSelectEquip();
    }
}

void Blacksmith::OnClickExit() {
    isActiveCommand = false;
    SoundManager::Inst().PlaySE(Clip::AudioClipDoorOpen);
    Manager().PlaceChanger(*Manager().baseCamp);
}

}  // namespace bs
