#pragma once
// The one-line notice that the game is not being saved (a full disk, a data folder that cannot
// be written). It stands over the top of the screen from the frame after a save failed until a
// save succeeds again, so the player knows that quitting now loses what was done since; the save
// on disk stays the last one that was written whole. In text mode it is the "notice" line of the
// state block.

#include <memory>

#include "platform/behaviour.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "shell/language.h"

namespace bs {

class SaveNotice : public Behaviour, public StateReporter {
  public:
    void ReportState(StateBlock& block) const override;

  protected:
    void Awake() override;
    void Update(double deltaSeconds) override;
    void OnDestroy() override;

  private:
    // Only the topmost scene shows it (the tutorial opens over the main scene).
    bool IsTopmostScene() const;
    void Show();

    std::shared_ptr<ui::Panel> band_;
    std::shared_ptr<ui::Text> text_;
    Language shownIn_ = Language::EN;  // the language of the text shown (set again on a change)
};

// Adds the notice to a scene (every scene of the game has one).
void AddSaveNotice(Scene& scene);

}  // namespace bs
