/*
 * Builds a window with the tower's picture inside it and slides the picture vertically to match
 * the current floor.
 */
#include "tower/outside_view.h"

#include "run/game_manager.h"

namespace bs {
namespace {

// The picture is 256 x 2048; shown at half size.
constexpr float kPictureWidth = 128;
constexpr float kPictureHeight = 1024;

}  // namespace

void OutsideView::Build(ui::Element& parent, Rect window) {
    auto sky = parent.Add<ui::Panel>("place.tower.window", window);
    sky->color = Color::Hex(0x1c1830);
    // Centred across the window: a width of 200 leaves (200 - 128) / 2 = 36 on each side.
    picture = sky->Add<ui::Image>(
        "place.tower", Rect{(window.w - kPictureWidth) / 2, 0, kPictureWidth, kPictureHeight});
    picture->picture = "Images/UI/Tower";
}

void OutsideView::SetPosition() {
    const GameManager* game = GameManager::Inst();
    // Before Build there is no picture, and the call does nothing. Without a GameManager the
    // picture is placed for floor 1.
    if (picture) {
        picture->rect.y = PictureY(game != nullptr ? game->currentFloor : 1);
    }
}

}  // namespace bs
