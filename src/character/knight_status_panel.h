#pragma once
// The order's status panel: the knights order's level, its experience bar and its records
// (blood gathered, knights fallen and retired, the bestiary, the highest floor, the current
// knight's contribution). Display only: it shows the texts KnightsStatus computes. Opened from
// the status screen.

#include <memory>
#include <string>

#include "platform/ui/element.h"

namespace bs {

struct KnightStatusSub;

class KnightStatusPanel {
  public:
    // Builds the hidden panel on `canvas`, ids "knights.status.*".
    explicit KnightStatusPanel(ui::Canvas& canvas);

    // Shows the panel over everything with these figures (labels in the current language).
    void Show(const KnightStatusSub& figures);
    // Refreshes the figures while shown.
    void Refresh(const KnightStatusSub& figures);
    void Hide();
    bool IsShown() const;
    // "level 3 | exp 120/300 | ..." as the panel shows it, for the state block.
    std::string Describe() const;

    std::shared_ptr<ui::Panel> panel;
    std::shared_ptr<ui::Panel> knightExpSlider;  // the bar's filled part: experience / need

  private:
    struct Row {
        std::shared_ptr<ui::Text> label;
        std::shared_ptr<ui::Text> value;
    };
    void Relabel();

    std::shared_ptr<ui::Text> heading_;
    std::shared_ptr<ui::Text> level_;
    std::shared_ptr<ui::Text> expLabel_;
    std::shared_ptr<ui::Text> exp_;
    std::shared_ptr<ui::Panel> expTrack_;
    Row blood_, deaths_, restarts_, book_, floor_, contribution_;
    std::shared_ptr<ui::Button> close_;
};

}  // namespace bs
