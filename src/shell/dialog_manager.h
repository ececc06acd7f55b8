#pragma once
// The modal window of the main scene: a message with confirm and decline buttons (optionally a
// remembered check box) or a single close button. The answer's action runs after the window
// has closed, so it may open the next dialog.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/save_key.h"
#include "run/singleton.h"
#include "shell/string_key.h"

namespace bs {

class DialogManager : public Singleton<DialogManager>, public StateReporter {
  public:
    using Action = std::function<void()>;
    // A button label; none takes the default key's text.
    using Label = std::optional<std::string>;

    // The general two-button form.
    void ShowDialogSelect(const std::string& message, Label textOk, Label textCancel,
                          Action actionOk, Action actionCancel, StringKey keyDefaultPositive,
                          StringKey keyDefaultNegative, bool isCheck, const std::string& textCheck,
                          SaveKey saveKey, bool isCheckDefault);
    void ShowDialogYesNo(StringKey stringKey, Action actionOk, Action actionCancel);
    void ShowDialogYesNo(const std::string& message, Action actionOk, Action actionCancel,
                         bool isCheck = false, const std::string& textCheck = {},
                         SaveKey saveKey = SaveKey::Dummy, bool isCheckDefault = false);
    void ShowDialogYesNo(const std::string& message, Label textYes, Label textNo, Action actionOk,
                         Action actionCancel, bool isCheck = false,
                         const std::string& textCheck = {}, SaveKey saveKey = SaveKey::Dummy,
                         bool isCheckDefault = false);
    void ShowDialogOkCancel(StringKey stringKey, Action actionOk, Action actionCancel);
    void ShowDialogOkCancel(const std::string& message, Action actionOk, Action actionCancel);
    void ShowDialogOkCancel(const std::string& message, Label textOk, Label textCancel,
                            Action actionOk, Action actionCancel);
    void ShowDialogClose(StringKey stringKey, Action actionClose);
    void ShowDialogClose(const std::string& message, Action actionClose, Label textClose = {});

    // Confirm (and close); decline.
    void OnClickOk();
    void OnClickCancel();
    // Hides the window without calling any action.
    void CloseWindow();
    void SetButtonOkCancel();
    void SetButtonClose();

    bool IsShown() const;
    void ReportState(StateBlock& block) const override;

    // The window's parts: the backdrop blocks everything below while it is shown.
    std::shared_ptr<ui::Panel> backdrop;
    std::shared_ptr<ui::Panel> panelWindow;
    std::shared_ptr<ui::Text> textMessage;
    std::shared_ptr<ui::Button> buttonOk;
    std::shared_ptr<ui::Button> buttonCancel;
    std::shared_ptr<ui::Button> buttonClose;
    std::shared_ptr<ui::CheckBox> toggleCheck;  // null for a window without one
    Action actionOk;
    Action actionCancel;
    SaveKey saveKeyCheck = SaveKey::Dummy;

  protected:
    void SingletonAwake() override;

  private:
    void Build();
    void ShowWindow(bool shown);
    void StoreCheck();
    void Answer(Action action);
};

}  // namespace bs
