/*
 * Sells gems and ad removal in a window, and carries each press to the store and the answer back
 * to the player. A press checks the gem limit where gems are sold, then StartPurchase raises the
 * lock and starts a routine that asks the purchaser after delayPurchase. The answer reaches
 * CallbackPurcaseResult, which refreshes the labels and turns the lock into a result notice.
 * isLockButton is set from the first step to the last, so one request runs at a time.
 * SingletonAwake must come before Show, since it makes the widgets and helpers that Show uses
 * unchecked.
 */
#include "store/add_gem_manager.h"

#include "data/const.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "shell/dialog_manager.h"
#include "shell/language_manager.h"
#include "shell/sound_manager.h"

namespace bs {
namespace {

std::string TextOf(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetString(key) : std::string();
}

std::string FontKey() {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetFont() : std::string("en");
}

// Changes the first match and leaves the text alone when there is none: "{0}!" with "Gem" for
// "{0}" gives "Gem!".
void ReplaceFirst(std::string& text, std::string_view from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
}

constexpr Color kLabelWhite = Color::White();
constexpr Color kLabelGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

AddGemManager::AddGemManager(StoreSettings settings)
    : delayPurchase(settings.delayPurchase), settings_(std::move(settings)) {}

// Build goes first because the labels and handlers need its widgets. The scene creates the two
// helpers; this class keeps plain pointers and does not delete them.
void AddGemManager::SingletonAwake() {
    Build();
    purchaser = &GetScene().Create<Purchaser>(settings_.applicationId);
    lockScreenForPurchase = &GetScene().Create<LockScreenForPurchase>(
        settings_.waitSecondShowButton, settings_.rotateImageAngle);
}

// The buttons' click handlers hold this object's address, so the panel has to leave the canvas
// with it. The null check covers a destroy before Build has run.
void AddGemManager::OnDestroy() {
    if (panelAddGem != nullptr) {
        if (ui::Element* parent = panelAddGem->Parent()) {
            parent->RemoveChild(*panelAddGem);
        }
    }
}

void AddGemManager::Build() {
    ui::Canvas& canvas = GetScene().Canvas();
    panelAddGem = canvas.Add<ui::Panel>("addgem", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    panelAddGem->color = Color::Black().WithAlpha(0.6f);
    panelAddGem->raycastTarget = true;
    panelAddGem->SetActive(false);
    auto window = panelAddGem->Add<ui::Panel>("addgem.window", Rect{40, 180, 640, 920});
    window->color = Color::Hex(0x1c161e);
    window->picture = "Images/UI/Frame";
    window->raycastTarget = true;
    textInfo = window->Add<ui::Text>("addgem.info", Rect{40, 30, 560, 170});
    textInfo->style.size = 26.0f;
    textInfo->style.hAlign = HAlign::Center;
    textInfo->style.vAlign = VAlign::Middle;
    textInfo->color = Color::Hex(0xe8dcc8);

    // Each button is 96 high and the first five stand 116 apart, which leaves a gap of 20. The
    // label is inset by 12 on both sides: 12 + 496 + 12 = 520.
    auto button = [&](const char* id, float y, const char* shipped) {
        auto made = window->Add<ui::Button>(id, Rect{60, y, 520, 96}, shipped);
        made->picture = "Images/UI/Button";
        made->Label().rect = Rect{12, 0, 496, 96};
        made->Label().style.size = 30.0f;
        made->Label().style.hAlign = HAlign::Center;
        made->Label().style.vAlign = VAlign::Middle;
        made->Label().color = kLabelWhite;
        return made;
    };
    // The labels the game ships with, kept while the store has not named its products.
    buttonStone200 = button("addgem.stone200", 230, "+200");
    buttonStone600 = button("addgem.stone600", 346, "+600");
    buttonStone2000 = button("addgem.stone2000", 462, "+2000");
    buttonDeleteAds = button("addgem.deleteads", 578, "-AD");
    buttonRestore = button("addgem.restore", 694, "");
    buttonClose = button("addgem.close", 790, "");
    // The handler names carry 100, 300 and 1000, but the amounts they check and buy are 200, 600
    // and 2000, as on the buttons.
    buttonStone200->onClick = [this] { OnClickAddGem100(); };
    buttonStone600->onClick = [this] { OnClickAddGem300(); };
    buttonStone2000->onClick = [this] { OnClickAddGem1000(); };
    buttonDeleteAds->onClick = [this] { OnClickDeleteAds(); };
    buttonRestore->onClick = [this] { OnClickRestore(); };
    buttonClose->onClick = [this] { OnClickClose(); };
    buttonRestore->SetActive(false);
}

// Labels are refreshed on each opening, so names and prices that the store has delivered since the
// last one appear now.
void AddGemManager::Show() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    Initialize();
    panelAddGem->SetActive(true);
    panelAddGem->BringToFront();
    // The lock stays above the window it locks.
    if (lockScreenForPurchase->IsShown()) {
        // Called on a lock that is already shown for its other effect: it brings the lock's panel
        // to the front again, above the window just raised.
        lockScreenForPurchase->SetActive(true);
    }
}

// Runs on each opening and again after each result, so a purchase of ad removal greys its button
// at once. Without a GameManager the ads count as not removed.
void AddGemManager::Initialize() {
    SetButtonText(*buttonStone200, Purchaser::Type::Stone200);
    SetButtonText(*buttonStone600, Purchaser::Type::Stone600);
    SetButtonText(*buttonStone2000, Purchaser::Type::Stone2000);
    SetButtonText(*buttonDeleteAds, Purchaser::Type::AdDelete);
    const std::string font = FontKey();
    buttonClose->SetLabel(TextOf(StringKey::ADDGEM_BUTTON_CLOSE));
    buttonClose->Label().style.fontKey = font;
    textInfo->SetText(TextOf(StringKey::ADDGEM_INFO));
    textInfo->style.fontKey = font;
    const GameManager* game = GameManager::Inst();
    const bool removed = game != nullptr && game->isDeleteAds;
    buttonDeleteAds->interactable = !removed;
    buttonDeleteAds->Label().color = removed ? kLabelGrey : kLabelWhite;
    buttonRestore->SetLabel(TextOf(StringKey::ADDGEM_BUTTON_RESTORE));
    buttonRestore->Label().style.fontKey = font;
    buttonRestore->SetActive(false);
}

// An empty name means the store does not know the product yet. The label and its font then stay as
// they were, and the next Initialize tries again.
void AddGemManager::SetButtonText(ui::Button& label, Purchaser::Type type) {
    const std::string name = purchaser->GetProductName(type);
    if (name.empty()) {
        return;
    }
    std::string text = TextOf(StringKey::ADDGEM_FMT_ITEM);
    ReplaceFirst(text, "{0}", name);
    ReplaceFirst(text, "{1}", purchaser->GetProductPrice(type));
    label.SetLabel(text);
    label.Label().style.fontKey = FontKey();
}

// Asks before any money is spent, and shows the refusal itself, so callers just stop on true. A
// total equal to MaxGem still passes: with a MaxGem of 9999, 9799 held plus 200 is allowed and
// 9800 plus 200 is refused. The refusal holds even when there is no dialog manager to show it.
bool AddGemManager::IsCheckOverGem(int n) {
    const GameManager* game = GameManager::Inst();
    const int held = game != nullptr ? game->currentGem : 0;
    if (n + held < Const::Param::MaxGem + 1) {
        return false;
    }
    if (DialogManager* dialog = DialogManager::Inst()) {
        dialog->ShowDialogClose(StringKey::ERROR_ENOUGH_STONE, nullptr);
    }
    return true;
}

void AddGemManager::OnClickAddGem100() {
    if (!IsCheckOverGem(200)) {
        StartPurchase(Purchaser::Type::Stone200, false);
    }
}

void AddGemManager::OnClickAddGem300() {
    if (!IsCheckOverGem(600)) {
        StartPurchase(Purchaser::Type::Stone600, false);
    }
}

void AddGemManager::OnClickAddGem1000() {
    if (!IsCheckOverGem(2000)) {
        StartPurchase(Purchaser::Type::Stone2000, false);
    }
}

// No limit check here, since ad removal adds no gems.
void AddGemManager::OnClickDeleteAds() {
    StartPurchase(Purchaser::Type::AdDelete, false);
}

void AddGemManager::OnClickRestore() {
    StartPurchase(Purchaser::Type::None, true);
}

void AddGemManager::OnClickClose() {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    panelAddGem->SetActive(false);
}

// The flag is set before the routine starts, so a second press during the delay is ignored too.
// The purchaser keeps a single callback, which a second request would replace. Quitting the lock
// screen hides it without clearing the flag, so new requests wait for the result even then.
void AddGemManager::StartPurchase(Purchaser::Type type, bool isRestore) {
    if (isLockButton) {
        return;
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    EnableLockWindow(true);
    StartRoutine(ErAskStore(type, isRestore));
}

// A restore needs its own flag because it names no product, and BuyItem returns without a result
// for Type::None.
Routine AddGemManager::ErAskStore(Purchaser::Type type, bool isRestore) {
    co_await Wait(delayPurchase);
    auto callback = [this](Purchaser::Type result, bool isSuccess,
                           PurchaseFailureReason failureReason) {
        CallbackPurcaseResult(result, isSuccess, failureReason);
    };
    if (isRestore) {
        purchaser->RestorePurchases(callback);
    } else {
        purchaser->BuyItem(type, callback);
    }
}

void AddGemManager::EnableLockWindow(bool enable) {
    isLockButton = enable;
    if (!enable) {
        lockScreenForPurchase->SetActive(false);
        return;
    }
    // The texts are set while the lock may still be hidden; ShowButtonDelay then shows it and
    // starts the wait for the quit button.
    lockScreenForPurchase->SetTitle(TextOf(StringKey::P_PURCHASING));
    lockScreenForPurchase->SetMessage(TextOf(StringKey::P_DESC_PURCHASING));
    lockScreenForPurchase->SetTextButtonQuit(StringKey::P_BUTTON_QUIT);
    lockScreenForPurchase->ShowButtonDelay();
}

// Nothing is granted here; for a purchase the purchaser has done that before it calls. A
// successful restore takes the same path and gets the same thanks.
void AddGemManager::CallbackPurcaseResult(Purchaser::Type type, bool isSuccess,
                                          PurchaseFailureReason failureReason) {
    (void)type;
    std::string title;
    if (isSuccess) {
        SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
        title = TextOf(StringKey::P_THANKS_PURCHASE);
    } else {
        title = TextOf(Purchaser::GetErrorMessage(failureReason));
        SoundManager::Inst().PlaySE(Clip::AudioClipAttackMiss);
    }
    Initialize();
    lockScreenForPurchase->SetTitle(title);
    // An empty message also stops the icon, which turns only while there is a message.
    lockScreenForPurchase->SetMessage("");
    lockScreenForPurchase->SetTextButtonQuit(StringKey::ADDGEM_BUTTON_CLOSE);
    // This also cancels the pending wait for the quit button, so the player can close the result
    // at once.
    lockScreenForPurchase->ShowButtunQuit(true);
    // The player may have quit the lock before the answer came; this brings it back to show the
    // result.
    lockScreenForPurchase->SetActive(true);
    isLockButton = false;
}

void AddGemManager::ReportState(StateBlock& block) const {
    if (IsShown()) {
        block.Add(StateSection::Message, "addgem", "shown");
    }
}

}  // namespace bs
