#pragma once
// The shared yes/no panel: a caller opens it, sets the labels, waits until `selected`, reads
// `result` (0 yes, 1 no) and closes it. Only the first answer counts.

#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/ui/element.h"

namespace bs {

class TwoChoise {
  public:
    void Build(Scene& scene);
    void OpenChoiseCommand();
    void OnClickYes();
    void OnClickNo();
    void CloseChoiseCommand();
    void ChangeYesText(std::string text);
    void ChangeNoText(std::string text);
    bool IsShown() const;

    int result = -1;  // -1 open and undecided, 0 yes, 1 no
    bool selected = false;
    bool isActive = false;

  private:
    std::shared_ptr<ui::Panel> commandParent_;
    std::shared_ptr<ui::Button> yes_;
    std::shared_ptr<ui::Button> no_;
};

}  // namespace bs
