/*
 * Keeps the morale value and its picture in step: Init, PlusMoral, ReduceMoral and ResetMoral each
 * settle currentMoral first, then call SetMoralImage to redraw it.
 */
#include "character/moral.h"

#include <algorithm>

#include "run/game_manager.h"
#include "run/save_data_manager.h"

namespace bs {

std::string Moral::MoralPicture(int value) {
    return "Images/UI/Moral/" + std::to_string(std::max(0, value));
}

void Moral::Init() {
    // A damaged save must not point past the pictures.
    currentMoral = std::clamp(SaveDataManager::GetKeyValue(SaveKey::PlayerMoral, defaultMoral),
                              minMoral, std::max(minMoral, maxMoral));
    SetMoralImage();
}

void Moral::SetMoralImage() {
    // The image is looked up once and kept; while there is none, the next change tries again.
    if (!moralImage) {
        if (GameManager* game = GameManager::Inst()) {
            moralImage = game->moralImage;
        }
    }
    if (moralImage) {
        moralImage->picture = MoralPicture(currentMoral);
    }
}

void Moral::PlusMoral(int value) {
    currentMoral = std::min(maxMoral, currentMoral + value);
    SetMoralImage();
}

void Moral::ReduceMoral(int value) {
    currentMoral = std::max(minMoral, currentMoral - value);
    SetMoralImage();
}

void Moral::ResetMoral() {
    currentMoral = defaultMoral;
    SetMoralImage();
}

}  // namespace bs
