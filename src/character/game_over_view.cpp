// The game over's screens: the layer over everything, the continue screen with its three
// two-tap commands and the way to a new knight keeping the blood, the final screen, and the
// title animation.

#include "character/game_over_manager.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"
#include "run/game_manager.h"
#include "shell/language_manager.h"

namespace bs {
namespace {

// Used for both texts of a disabled option. SetDisableButton puts the label's own colour and a
// white description back when the option is enabled again.
const Color kGrey = Color::Hex(0x707070);
const Color kWhite = Color::White();

// Without a language manager, or when the string comes back empty, the key's own name is shown, so
// an untranslated entry stays visible instead of leaving a blank button.
std::string Text(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    std::string text = language != nullptr ? language->GetString(key) : std::string();
    return text.empty() ? std::string(StringKeyName(key)) : text;
}

std::string Font() {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetFont() : "en";
}

// Handles to one option row. Both texts are children of the button, so they are placed relative to
// it and not to the screen.
struct Option {
    std::shared_ptr<ui::Button> button;
    std::shared_ptr<ui::Text> label;
    std::shared_ptr<ui::Text> desc;
};

Option AddOption(ui::Element& parent, const std::string& id, float y, Color labelColor) {
    Option option;
    option.button = parent.Add<ui::Button>(id, Rect{60, y, 600, 130}, "");
    // The title is the button's own label, moved above the description: a second text under the
    // same id was the one coloured, while the texts went to the centred own label, drawn over the
    // description and white even when the option was disabled.
    option.label = std::static_pointer_cast<ui::Text>(option.button->Label().shared_from_this());
    option.label->rect = Rect{60, 8, 520, 44};
    option.label->style.hAlign = HAlign::Left;
    option.label->style.vAlign = VAlign::Middle;
    option.label->style.wrap = false;
    option.label->style.size = 30;
    option.label->color = labelColor;
    // The ".desc" suffix matters: RelabelView finds descriptions by it, and a different id would
    // silently leave the text unchanged.
    option.desc = option.button->Add<ui::Text>(id + ".desc", Rect{60, 54, 520, 70});
    option.desc->style.size = 20;
    option.desc->bestFit = true;
    option.desc->minSize = 12;
    option.desc->maxSize = 20;
    return option;
}

std::shared_ptr<ui::Text> AddTitle(ui::Element& parent, const std::string& id) {
    auto title = parent.Add<ui::Text>(id, Rect{40, 220, 640, 160});
    title->style.size = 56;
    title->style.hAlign = HAlign::Center;
    title->style.vAlign = VAlign::Middle;
    // The zero alpha keeps the title invisible until YouDiedAnimation fades it in.
    title->color = Color::Hex(0xc02020, 0.0f);
    return title;
}

}  // namespace

// Builds the whole tree once, hidden. It must run before RelabelView and the animations, which use
// these elements without checking them for null.
void GameOverManager::BuildView() {
    ui::Canvas& canvas = GetScene().Canvas();
    gameOverParent = canvas.Add<ui::Panel>("gameover", Rect{0, 0, 720, 1280});
    gameOverParent->color = Color::Black().WithAlpha(0.85f);
    // Makes the layer itself take the taps, so they do not reach what lies under it.
    gameOverParent->raycastTarget = true;

    continueUI = gameOverParent->Add<ui::Panel>("gameover.continue", Rect{0, 0, 720, 1280});
    continueUI->color = Color::Clear();
    youdiedText = AddTitle(*continueUI, "gameover.youdied");
    // Rows are 130 high and 150 apart, leaving gaps of 20. The keep-blood option below follows the
    // same step: 740 + 150 = 890.
    static constexpr float kCommandY[kCommandCount] = {440, 590, 740};
    const Color labelColors[kCommandCount] = {Color::Hex(0xe04030), Color::Hex(0x60e070),
                                              Color::Hex(0xe8dcc8)};
    for (int i = 0; i < kCommandCount; ++i) {
        const std::string id = "gameover.command." + std::to_string(i);
        Option option = AddOption(*continueUI, id, kCommandY[i], labelColors[i]);
        // The index is captured by value because the loop variable is gone when the tap comes. The
        // manager is captured by pointer and must outlive the button.
        option.button->onClick = [this, i] { OnClickButton(i); };
        auto cursor = option.button->Add<ui::Panel>(id + ".cursor", Rect{12, 45, 36, 36});
        cursor->color = Color::Hex(0xe0c040);
        cursor->SetActive(false);
        commandButtons[static_cast<std::size_t>(i)] = option.button;
        cursorList[static_cast<std::size_t>(i)] = cursor;
        // Only these two commands can be greyed out, so only their texts are kept. RelabelView
        // pairs the gem texts with commandButtons[1] and the give-up texts with commandButtons[2],
        // so the enum values must agree with those indices.
        if (i == static_cast<int>(Command::RevivalByGem)) {
            textRevivalByGem = option.label;
            textRevivalByGemDesc = option.desc;
        } else if (i == static_cast<int>(Command::GiveUp)) {
            textGiveUp = option.label;
            textGiveUpDesc = option.desc;
        }
    }
    Option keep = AddOption(*continueUI, "gameover.keepblood", 890, Color::Hex(0xe0c040));
    newWithBloodButton = keep.button;
    textNewWithBloodDesc = keep.desc;
    newWithBloodButton->onClick = [this] { NewChallengeNoLostBlood(); };

    // Same size as the continue screen and transparent as well, so the dark layer behind shows
    // through both.
    gameOverUI = gameOverParent->Add<ui::Panel>("gameover.final", Rect{0, 0, 720, 1280});
    gameOverUI->color = Color::Clear();
    gameoverText = AddTitle(*gameOverUI, "gameover.title");
    Option challenge = AddOption(*gameOverUI, "gameover.newchallenge", 440, Color::Hex(0xe8dcc8));
    newChallengeButton = challenge.button;
    textNewChallenge = challenge.label;
    textNewChallengeDesc = challenge.desc;
    newChallengeButton->onClick = [this] { NewChallengeLostBlood(); };
    // The final screen needs its own copy of the keep-blood option, since the first one is hidden
    // together with the continue screen. Both run the same handler.
    Option keep2 = AddOption(*gameOverUI, "gameover.keepblood.final", 590, Color::Hex(0xe0c040));
    newWithBloodButton2 = keep2.button;
    textNewWithBloodDesc2 = keep2.desc;
    newWithBloodButton2->onClick = [this] { NewChallengeNoLostBlood(); };
    titleButton = gameOverUI->Add<ui::Button>("gameover.totitle", Rect{210, 760, 300, 80}, "");
    titleButton->onClick = [this] { TittleButton(); };

    // Taken before any RelabelView call can grey the labels. Read later, they could record grey as
    // the normal colour.
    colorOrgRevivalByGem = textRevivalByGem->color;
    colorOrgNewChallenge = textNewChallenge->color;
    colorOrgGiveUp = textGiveUp->color;
    // Each screen is switched off separately from the layer, so activating the layer alone shows
    // neither of them.
    continueUI->SetActive(false);
    gameOverUI->SetActive(false);
    gameOverParent->SetActive(false);
}

// Sets every text, the font and the enabled state from the current language and flags. It keeps
// nothing from the last call, so it can be repeated whenever one of those changes.
void GameOverManager::RelabelView() {
    const std::string font = Font();
    // Visits the tree under the layer and sets the font on text elements only; panels and buttons
    // fail the cast and are skipped.
    gameOverParent->Visit([&font](ui::Element& element) {
        if (auto* text = dynamic_cast<ui::Text*>(&element)) {
            text->style.fontKey = font;
        }
    });
    const LanguageManager* language = LanguageManager::Inst();
    youdiedText->SetText(language != nullptr
                             ? language->GetStringAndReplace(StringKey::GAMEOVER_DEATH)
                             : Text(StringKey::GAMEOVER_DEATH));
    gameoverText->SetText(Text(StringKey::GAMEOVER_TEXT));
    // Looks the label up by its id suffix and does nothing when the button has no such child.
    auto label = [](ui::Button& button, StringKey key) {
        if (auto* text = button.FindAs<ui::Text>(button.Id() + ".label")) {
            text->SetText(Text(key));
        }
    };
    auto desc = [](ui::Button& button, const std::string& value) {
        if (auto* text = button.FindAs<ui::Text>(button.Id() + ".desc")) {
            text->SetText(value);
        }
    };
    label(*commandButtons[0], StringKey::GAMEOVER_SELECT_1);
    desc(*commandButtons[0], Text(StringKey::GAMEOVER_SELECT_1_TEXT));
    label(*commandButtons[1], StringKey::GAMEOVER_SELECT_2);
    std::string gemDesc = Text(StringKey::GAMEOVER_SELECT_2_TEXT);
    // The check is needed because replace throws when given npos. Only the first "{0}" is filled,
    // and 3 is its length: with a price of 5, "Pay {0}" becomes "Pay 5".
    if (const auto at = gemDesc.find("{0}"); at != std::string::npos) {
        gemDesc.replace(at, 3, std::to_string(revivalGemPrice));
    }
    textRevivalByGemDesc->SetText(gemDesc);
    label(*commandButtons[2], StringKey::GAMEOVER_SELECT_3);
    textGiveUpDesc->SetText(Text(StringKey::GAMEOVER_SELECT_3_TEXT));
    // The final screen's new challenge shares its strings with the continue screen's give-up
    // command.
    textNewChallenge->SetText(Text(StringKey::GAMEOVER_SELECT_3));
    textNewChallengeDesc->SetText(Text(StringKey::GAMEOVER_SELECT_3_TEXT));
    label(*newWithBloodButton, StringKey::GAMEOVER_SELECT_4);
    label(*newWithBloodButton2, StringKey::GAMEOVER_SELECT_4);
    titleButton->SetLabel(Text(StringKey::CONFIG_BUTTON_TITLE));
    titleButton->Label().style.fontKey = font;

    const GameManager* game = GameManager::Inst();
    // When this is set, giving up and the new challenge are greyed, while both keep-blood buttons
    // stay enabled and change their description. Without a game manager it counts as false.
    const bool noAds = game != nullptr && game->isDeleteAds;
    SetDisableButton(*commandButtons[1], *textRevivalByGem, *textRevivalByGemDesc,
                     colorOrgRevivalByGem, isRevivaledByGem);
    SetDisableButton(*newChallengeButton, *textNewChallenge, *textNewChallengeDesc,
                     colorOrgNewChallenge, noAds);
    SetDisableButton(*commandButtons[2], *textGiveUp, *textGiveUpDesc, colorOrgGiveUp, noAds);
    const std::string keepDesc =
        Text(noAds ? StringKey::GAMEOVER_SELECT_5_TEXT : StringKey::GAMEOVER_SELECT_4_TEXT);
    textNewWithBloodDesc->SetText(keepDesc);
    textNewWithBloodDesc2->SetText(keepDesc);
}

// Writes both states in full, so calling it with false undoes an earlier true. The handler stays
// attached; only interactable changes.
void GameOverManager::SetDisableButton(ui::Button& button, ui::Text& label, ui::Text& desc,
                                       Color labelColor, bool disabled) {
    label.color = disabled ? kGrey : labelColor;
    desc.color = disabled ? kGrey : kWhite;
    button.interactable = !disabled;
}

void GameOverManager::YouDiedAnimation(const std::shared_ptr<ui::Text>& title) {
    // Older tweens must go first, or they would keep writing to the title while the new ones run.
    YouDiedAnimationCancel();
    title->SetAlpha(0.0f);
    title->scale = {1.0f, 1.0f};
    TweenRunner& tweens = GetScene().Tweens();
    // Fade and growth start together but have separate durations. The handles are kept in members
    // so that YouDiedAnimationCancel can reach them.
    fadeTween_ = ui::FadeTo(tweens, title, 1.0f, fadeTime);
    scaleTween_ = ui::ScaleTo(tweens, title, {sizeEndValue, sizeEndValue}, expansionTime);
    fadeTween_->Play();
    scaleTween_->Play();
}

// Safe to repeat, as empty handles are skipped. The title keeps whatever alpha and scale it had
// reached.
void GameOverManager::YouDiedAnimationCancel() {
    for (auto* tween : {&fadeTween_, &scaleTween_}) {
        if (*tween) {
            (*tween)->Kill();
            tween->reset();
        }
    }
}

// Puts the title back to its hidden starting state without stopping tweens, so running ones must
// be cancelled first or they would overwrite these values.
void GameOverManager::YouDiedAnimationEndInit(ui::Text& title) {
    title.SetAlpha(0.0f);
    title.scale = {1.0f, 1.0f};
}

}  // namespace bs
