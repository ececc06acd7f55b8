/*
 * Builds and refreshes the view of the current place: background, NPC, tower window, side column,
 * speaker plate, command buttons and two overlays. Build creates the elements from back to front
 * and keeps pointers to them, so it must run before the other methods. Update then brings level,
 * font and battle state up to date on each call, while the setters change single elements on
 * demand. Presses go out through the two callbacks given to Build, and the screen holds no rules
 * of its own.
 */
#include "tower/exploration_screen.h"

#include "platform/ui/tweens.h"
#include "run/game_manager.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"
#include "shell/text_manager.h"
#include "tower/corridor_look.h"

namespace bs {
namespace {

constexpr Color kInk = Color::Hex(0xe8dcc8);
constexpr Color kStone = Color::Hex(0x17121a);
constexpr Color kStoneEdge = Color::Hex(0x3a2c30);
constexpr float kTop = 96;        // under the run's bar of blood, gems and morale
// The NPC's box, 288 wide at x 144, is centred in the 576 units left of this column.
constexpr float kSideX = 576;     // the side column
constexpr float kLowerTop = 796;  // the speaker, the message window and the commands
constexpr Rect kTowerWindow{584, 104, 128, 240};

}  // namespace

// The order must match BasePlace::BG, whose values serve as indexes into it. The list is built
// once and shared by reference, so a caller that alters a name works on a copy.
const std::array<std::string, BasePlace::kBackgroundCount>&
ExplorationScreen::backgroundImageList() {
    static const std::array<std::string, BasePlace::kBackgroundCount> list = {
        "Images/BG/TowerRoka1", "Images/BG/TowerRoka2", "Images/BG/TowerRoom", "Images/BG/BaseCamp",
        "Images/BG/TowerRoka"};
    return list;
}

void ExplorationScreen::Build(Scene& scene, std::function<void(int)> onCommand,
                              std::function<void()> onStatus) {
    // Kept for FadeNpc, which needs the scene's tweens later.
    scene_ = &scene;
    ui::Canvas& canvas = scene.Canvas();
    background_ =
        canvas.Add<ui::Image>("place.background", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    // Entry 3, the base camp, is what shows until the first SetBackground.
    background_->picture = backgroundImageList()[3];
    background_->backdrop = true;
    // Low enough that the speaker's feet stand on the backdrop's floor, not on its far wall.
    npc_ = canvas.Add<ui::Image>("place.npc", Rect{144, 410, 288, 288});
    npc_->preserveAspect = true;
    npc_->SetActive(false);
    outsideView.Build(canvas, kTowerWindow);

    // The side column and the lower part hide the tower picture wherever it reaches past its
    // window.
    auto above =
        canvas.Add<ui::Panel>("place.side.top", Rect{kSideX, kTop, 144, kTowerWindow.y - kTop});
    // Starts at the tower window's lower edge, 104 + 240 = 344, and reaches down to 796, so it is
    // 452 high. The panel above it fills the 8 units between 96 and 104.
    auto side =
        canvas.Add<ui::Panel>("place.side", Rect{kSideX, kTowerWindow.y + kTowerWindow.h, 144,
                                                 kLowerTop - kTowerWindow.y - kTowerWindow.h});
    auto lower = canvas.Add<ui::Panel>("place.lower",
                                       Rect{0, kLowerTop, kCanvasWidth, kCanvasHeight - kLowerTop});
    for (auto* panel : {above.get(), side.get(), lower.get()}) {
        panel->color = kStone;
    }
    auto edge = canvas.Add<ui::Panel>("place.side.edge", Rect{kSideX, kTop, 3, kLowerTop - kTop});
    edge->color = kStoneEdge;
    auto lowerEdge = canvas.Add<ui::Panel>("place.lower.edge", Rect{0, kLowerTop, kCanvasWidth, 3});
    lowerEdge->color = kStoneEdge;
    // The message window and the item field were built before this screen; they stay on top.
    if (TextManager* messages = TextManager::Inst()) {
        messages->window->BringToFront();
        // The text sits inside the item field, so it is the parent that has to be raised.
        if (ui::Element* item = messages->itemDescText->Parent()) {
            item->BringToFront();
        }
    }

    floorText.text = canvas.Add<ui::Text>("place.floor", Rect{kSideX, 348, 144, 64});
    floorText.text->style.size = 44;
    floorText.text->style.hAlign = HAlign::Center;
    floorText.text->color = Color::Hex(0xf0c870);
    status_ = canvas.Add<ui::Button>("place.status", Rect{586, 676, 122, 56});
    status_->picture = "Images/UI/Button";
    status_->Label().style.size = 26;
    status_->Label().color = kInk;
    status_->onClick = std::move(onStatus);

    speakerPlate_ = canvas.Add<ui::Panel>("place.speaker", layout::kSpeakerPlate);
    speakerPlate_->picture = "Images/UI/NameBox";
    speakerPlate_->color = Color::Hex(0x3a2430);
    const layout::TextBox& nameBox = layout::kSpeakerName;
    speaker_ = speakerPlate_->Add<ui::Text>("place.name", nameBox.rect);
    speaker_->style.size = nameBox.size;
    speaker_->style.wrap = nameBox.wrap;
    // These bounds matter only under best fit, which Update switches on or off by language.
    speaker_->minSize = nameBox.minSize;
    speaker_->maxSize = nameBox.size;
    speaker_->color = kInk;

    // One group for the commands lets Update hide them all in battle without losing which buttons
    // the place had shown.
    commandParent_ =
        canvas.Add<ui::Group>("place.commands", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    for (int i = 0; i < BasePlace::kCommandCount; ++i) {
        auto button = commandParent_->Add<ui::Button>("place.command." + std::to_string(i),
                                                      layout::CommandButton(i));
        button->picture = "Images/UI/Button";
        const layout::TextBox& box = layout::kCommandLabel;
        button->Label().style.size = box.size;
        button->Label().minSize = box.minSize;
        button->Label().maxSize = box.size;
        button->Label().color = kInk;
        // Hidden until SetCommandLabel gives it a label.
        button->SetActive(false);
        // Each button holds its own copy of the callback and of its number, because both go out of
        // scope here. The number is the id that a place's OnClick compares.
        button->onClick = [onCommand, i] { onCommand(i); };
        commands_[static_cast<std::size_t>(i)] = button;
    }
    const Rect first = layout::CommandButton(0);
    const Rect last = layout::CommandButton(4);
    // Added after the buttons, so it lies over them and, as a raycast target, takes their presses
    // while active. Its height runs from the top of button 0 to the bottom of button 4.
    commandCover = canvas.Add<ui::Panel>("place.commandCover",
                                         Rect{first.x, first.y, last.w, last.y + last.h - first.y});
    commandCover->color = Color::Black().WithAlpha(0.35f);
    commandCover->raycastTarget = true;
    commandCover->SetActive(false);
    // Greys only the picture area, x 0 to 576 and y 96 to 796, and leaves the top bar, the side
    // column and the lower part clear.
    deadGreyout =
        canvas.Add<ui::Panel>("place.deadGreyout", Rect{0, kTop, kSideX, kLowerTop - kTop});
    deadGreyout->color = Color::Hex(0x808080, 0.35f);
    deadGreyout->SetActive(false);
}

void ExplorationScreen::Update(bool inCombat, int level, bool statusOpenable) {
    floorText.Update();
    commandParent_->SetActive(!inCombat);
    // The label is rebuilt only when the level differs from the one last shown.
    if (level != statusLevel_) {
        status_->SetLabel("Lv " + std::to_string(level));
        statusLevel_ = level;
    }
    // Looks as pressable as it is: a room that holds the menu (the evil statue) holds it too.
    status_->interactable = statusOpenable;
    // Asked on each call, so a change of language shows at the next Update. Without a language
    // manager the font key is "en" and best fit is off.
    const LanguageManager* language = LanguageManager::Inst();
    const std::string font = language != nullptr ? language->GetFont() : std::string("en");
    const bool fit = language != nullptr && language->CanUseBestFit();
    speaker_->style.fontKey = font;
    speaker_->bestFit = fit;
    for (auto& button : commands_) {
        button->Label().style.fontKey = font;
        button->Label().bestFit = fit;
    }
}

void ExplorationScreen::SetBackground(int index) {
    const auto& list = backgroundImageList();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return;  // the list holds exactly the five backgrounds
    }
    const GameManager* game = GameManager::Inst();
    // Index 0 on floor 57 shows "Images/BG/TowerRoka1_5". Without a game manager floor 1 is
    // assumed, which means band 0.
    background_->picture = CorridorPicture(index, game != nullptr ? game->currentFloor : 1);
}

// Takes the name as it is, past both the list and the floor band; the next SetBackground with a
// valid index replaces it.
void ExplorationScreen::SetBackgroundPicture(const std::string& picture) {
    background_->picture = picture;
}

void ExplorationScreen::SetSpeaker(const std::string& name) {
    speaker_->SetText(name);
    // The name is a child of the plate, so an empty name hides both.
    speakerPlate_->SetActive(!name.empty());
}

void ExplorationScreen::ShowNpc(const std::string& picture) {
    npc_->picture = picture;
    npc_->SetAlpha(1.0f);
    npc_->SetActive(true);
}

void ExplorationScreen::HideNpc() {
    npc_->SetActive(false);
}

void ExplorationScreen::FadeNpc(float seconds) {
    auto npc = npc_;
    auto fade = ui::FadeTo(scene_->Tweens(), npc, 0.0f, seconds);
    // Hidden first and only then made opaque again, so the NPC does not flash back at the end of
    // the fade. The callback holds its own copy of the pointer and does not need this screen.
    fade->OnComplete([npc] {
        npc->SetActive(false);
        npc->SetAlpha(1.0f);
    });
    fade->Play();
}

// The id must lie between 0 and kCommandCount - 1. An empty label hides the button, so a place
// with fewer commands can leave the rest out.
void ExplorationScreen::SetCommandLabel(int id, const std::string& label) {
    auto& button = commands_[static_cast<std::size_t>(id)];
    button->SetLabel(label);
    button->SetActive(!label.empty());
}

void ExplorationScreen::CommandCover(bool trigger) {
    commandCover->SetActive(trigger);
}

// Reads the panel itself, so there is no second flag to keep in step with it.
bool ExplorationScreen::IsCovered() const {
    return commandCover->active;
}

}  // namespace bs
