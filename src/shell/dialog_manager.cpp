/*
 * Runs one modal window that is built once and refilled for each question or notice. The
 * two-button calls all end in ShowDialogSelect, the one-button calls in the text form of
 * ShowDialogClose. Both write the message, labels, fonts and pending actions into the same
 * members, pick the visible buttons and then show the window. A press goes through Answer, which
 * saves the check box, hides the window and runs the action last. There is no queue: a new dialog
 * opened while one is up replaces its text and actions, and the replaced actions are not run.
 */
#include "shell/dialog_manager.h"

#include "platform/scene.h"
#include "run/save_data_manager.h"
#include "shell/language_manager.h"
#include "shell/shell_layout.h"
#include "shell/sound_manager.h"

namespace bs {
namespace {

// Without a LanguageManager the text is empty, so a dialog can still open, with blank default
// labels.
std::string TextOf(StringKey key) {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetString(key) : std::string();
}

// Asked again for each dialog, so a window built once still takes the font in force when it is
// shown.
std::string FontKey() {
    const LanguageManager* language = LanguageManager::Inst();
    return language != nullptr ? language->GetFont() : std::string("en");
}

// The message as written in the table may carry the two characters backslash and n for a break.
std::string WithLineBreaks(std::string message) {
    // Each match shrinks from two characters to one, so the search resumes just past the new
    // break. For a, backslash, n, b the match is at 1, the text drops from four characters to
    // three and the search goes on at 2, the b.
    for (std::size_t at = message.find("\\n"); at != std::string::npos;
         at = message.find("\\n", at + 1)) {
        message.replace(at, 2, "\n");
    }
    return message;
}

// Sets only what stays the same for the button's whole life; label text and font are filled in by
// each Show call.
std::shared_ptr<ui::Button> MakeButton(ui::Element& parent, std::string id, Rect rect) {
    auto button = parent.Add<ui::Button>(std::move(id), rect);
    const layout::TextBox& box = layout::kDialogButtonLabel;
    button->Label().rect = box.rect;
    button->Label().style.size = box.size;
    button->Label().style.wrap = box.wrap;
    button->Label().style.hAlign = HAlign::Center;
    button->Label().style.vAlign = VAlign::Middle;
    button->Label().color = Color::Hex(0xe8dcc8);
    return button;
}

}  // namespace

// The parts must exist before any dialog is shown or IsShown is asked, since apart from the check
// box they are used without a null check.
void DialogManager::SingletonAwake() {
    Build();
}

void DialogManager::Build() {
    ui::Canvas& canvas = GetScene().Canvas();
    // The backdrop catches every press while the dialog is up, so nothing below can be touched.
    backdrop = canvas.Add<ui::Panel>("dialog.backdrop", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    backdrop->color = Color::Black().WithAlpha(0.55f);
    backdrop->raycastTarget = true;
    // The window and its contents are children of the backdrop, so switching this one element
    // shows or hides them all.
    backdrop->SetActive(false);

    panelWindow = backdrop->Add<ui::Panel>("dialog.window", layout::kDialogWindow);
    panelWindow->color = Color::Hex(0x1c161e);
    panelWindow->picture = "Images/UI/Frame";
    panelWindow->raycastTarget = true;
    const layout::TextBox& body = layout::kDialogMessage;
    textMessage = panelWindow->Add<ui::Text>("dialog.message", body.rect);
    textMessage->style.size = body.size;
    textMessage->style.hAlign = HAlign::Center;
    textMessage->style.vAlign = VAlign::Middle;
    textMessage->color = Color::Hex(0xe8dcc8);

    buttonOk = MakeButton(*panelWindow, "dialog.yes", layout::kDialogYes);
    // The handler looks up actionOk at the moment of the press, so it is bound once here and
    // serves every later dialog.
    buttonOk->onClick = [this] { OnClickOk(); };
    buttonCancel = MakeButton(*panelWindow, "dialog.no", layout::kDialogNo);
    buttonCancel->onClick = [this] { OnClickCancel(); };
    buttonClose = MakeButton(*panelWindow, "dialog.close", layout::kDialogClose);
    // Closing counts as confirming: the single button shares OnClickOk, which is why
    // ShowDialogClose puts its action in actionOk.
    buttonClose->onClick = [this] { OnClickOk(); };

    toggleCheck = panelWindow->Add<ui::CheckBox>("dialog.check", layout::kDialogCheck);
    const layout::TextBox& check = layout::kDialogCheckLabel;
    toggleCheck->Label().rect = check.rect;
    toggleCheck->Label().style.size = check.size;
    toggleCheck->Label().style.wrap = check.wrap;
    toggleCheck->Label().color = Color::Hex(0xe8dcc8);
    toggleCheck->SetActive(false);
}

// Every two-button dialog passes through here. All members are overwritten before the window
// appears, so nothing of the previous dialog shows; only saveKeyCheck keeps its old value when no
// check box is wanted.
void DialogManager::ShowDialogSelect(const std::string& message, Label textOk, Label textCancel,
                                     Action ok, Action cancel, StringKey keyDefaultPositive,
                                     StringKey keyDefaultNegative, bool isCheck,
                                     const std::string& textCheck, SaveKey saveKey,
                                     bool isCheckDefault) {
    // The default key applies only when no label was given. A label that holds an empty string
    // counts as given and leaves the button blank.
    const std::string okLabel = textOk ? *textOk : TextOf(keyDefaultPositive);
    const std::string cancelLabel = textCancel ? *textCancel : TextOf(keyDefaultNegative);
    const std::string font = FontKey();
    textMessage->SetText(WithLineBreaks(message));
    textMessage->style.fontKey = font;
    buttonOk->SetLabel(okLabel);
    buttonOk->Label().style.fontKey = font;
    buttonCancel->SetLabel(cancelLabel);
    buttonCancel->Label().style.fontKey = font;
    actionOk = std::move(ok);
    actionCancel = std::move(cancel);
    if (toggleCheck != nullptr) {
        if (isCheck) {
            toggleCheck->Label().SetText(textCheck);
            toggleCheck->Label().style.fontKey = font;
            // The box opens with the answer saved under this key; isCheckDefault is handed along
            // as the fallback.
            toggleCheck->SetOn(SaveDataManager::GetKeyBool(saveKey, isCheckDefault), false);
            saveKeyCheck = saveKey;
        }
        toggleCheck->SetActive(isCheck);
    }
    SetButtonOkCancel();
    ShowWindow(true);
}

void DialogManager::ShowDialogYesNo(StringKey stringKey, Action ok, Action cancel) {
    // With isCheck false the box stays hidden, so the Dummy key is neither read nor written.
    ShowDialogSelect(TextOf(stringKey), std::nullopt, std::nullopt, std::move(ok),
                     std::move(cancel), StringKey::SELECT_YES, StringKey::SELECT_NO, false, {},
                     SaveKey::Dummy, false);
}

void DialogManager::ShowDialogYesNo(const std::string& message, Action ok, Action cancel,
                                    bool isCheck, const std::string& textCheck, SaveKey saveKey,
                                    bool isCheckDefault) {
    ShowDialogSelect(message, std::nullopt, std::nullopt, std::move(ok), std::move(cancel),
                     StringKey::SELECT_YES, StringKey::SELECT_NO, isCheck, textCheck, saveKey,
                     isCheckDefault);
}

void DialogManager::ShowDialogYesNo(const std::string& message, Label textYes, Label textNo,
                                    Action ok, Action cancel, bool isCheck,
                                    const std::string& textCheck, SaveKey saveKey,
                                    bool isCheckDefault) {
    // Each label falls back on its own: a caller may give textYes, pass none for textNo and get
    // the SELECT_NO text there.
    ShowDialogSelect(message, std::move(textYes), std::move(textNo), std::move(ok),
                     std::move(cancel), StringKey::SELECT_YES, StringKey::SELECT_NO, isCheck,
                     textCheck, saveKey, isCheckDefault);
}

void DialogManager::ShowDialogOkCancel(StringKey stringKey, Action ok, Action cancel) {
    ShowDialogOkCancel(TextOf(stringKey), std::nullopt, std::nullopt, std::move(ok),
                       std::move(cancel));
}

void DialogManager::ShowDialogOkCancel(const std::string& message, Action ok, Action cancel) {
    ShowDialogOkCancel(message, std::nullopt, std::nullopt, std::move(ok), std::move(cancel));
}

void DialogManager::ShowDialogOkCancel(const std::string& message, Label textOk, Label textCancel,
                                       Action ok, Action cancel) {
    // Differs from the yes/no forms in its default labels and in never offering a check box.
    ShowDialogSelect(message, std::move(textOk), std::move(textCancel), std::move(ok),
                     std::move(cancel), StringKey::SELECT_AGREE_2, StringKey::SELECT_CANCEL, false,
                     {}, SaveKey::Dummy, false);
}

void DialogManager::ShowDialogClose(StringKey stringKey, Action actionClose) {
    ShowDialogClose(TextOf(stringKey), std::move(actionClose), std::nullopt);
}

void DialogManager::ShowDialogClose(const std::string& message, Action actionClose,
                                    Label textClose) {
    const std::string font = FontKey();
    textMessage->SetText(WithLineBreaks(message));
    textMessage->style.fontKey = font;
    buttonClose->SetLabel(textClose ? *textClose : TextOf(StringKey::SELECT_CLOSE));
    buttonClose->Label().style.fontKey = font;
    actionOk = std::move(actionClose);
    // Drops the decline action of an earlier dialog, so a call to OnClickCancel now would only
    // close the window.
    actionCancel = nullptr;
    if (toggleCheck != nullptr) {
        // Hiding the box also keeps StoreCheck from writing its state under the key of an earlier
        // dialog.
        toggleCheck->SetActive(false);
    }
    SetButtonClose();
    ShowWindow(true);
}

void DialogManager::OnClickOk() {
    Answer(actionOk);
}

void DialogManager::OnClickCancel() {
    Answer(actionCancel);
}

// Shared end of confirming and declining. An empty action is allowed; the window then just closes.
void DialogManager::Answer(Action action) {
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
    // Has to come before the action, which may open another dialog and so change both the box and
    // saveKeyCheck. The box is saved on declining too.
    StoreCheck();
    // Hiding comes before the action as well; the other way round, it would hide a dialog that the
    // action had just opened.
    ShowWindow(false);
    // `action` is a copy: it may open the next dialog, which replaces the stored actions.
    if (action) {
        action();
    }
}

void DialogManager::StoreCheck() {
    // Only a box that is shown belongs to this dialog; a hidden one may carry an older key.
    if (toggleCheck != nullptr && toggleCheck->active) {
        SaveDataManager::SetKeyBool(saveKeyCheck, toggleCheck->IsOn());
    }
}

// Leaves the check box unsaved and the stored actions in place; they wait, unused, until the next
// dialog replaces them.
void DialogManager::CloseWindow() {
    ShowWindow(false);
}

void DialogManager::SetButtonOkCancel() {
    buttonOk->SetActive(true);
    buttonCancel->SetActive(true);
    buttonClose->SetActive(false);
}

void DialogManager::SetButtonClose() {
    buttonOk->SetActive(false);
    buttonCancel->SetActive(false);
    buttonClose->SetActive(true);
}

void DialogManager::ShowWindow(bool shown) {
    backdrop->SetActive(shown);
    if (shown) {
        // Moves the dialog above elements that joined the canvas after Build, so the backdrop
        // covers those as well.
        backdrop->BringToFront();
    }
    SoundManager::Inst().PlaySE(Clip::AudioClipButtonPush);
}

bool DialogManager::IsShown() const {
    return backdrop->active;
}

void DialogManager::ReportState(StateBlock& block) const {
    // The message text outlives the dialog, so it is reported only while the window is up.
    if (IsShown()) {
        block.Add(StateSection::Message, "dialog", textMessage->GetText());
    }
}

}  // namespace bs
