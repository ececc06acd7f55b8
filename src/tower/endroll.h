#pragma once
// The staff roll that closes the game: a dark screen over everything on which the roll's lines
// appear one at a time, each fading in, staying and fading out, with a pause between two lines.
// After the last line the ending is over: the run is saved standing in the knights' hall and the
// game returns to the title.

#include <memory>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/ui/element.h"

namespace bs {

class PlaceManager;
struct SceneSettings;

class Endroll {
  public:
    // Builds the roll's screen, hidden, on the scene of `manager`, whose routines play it; the
    // timings come from `settings`.
    Endroll(PlaceManager& manager, const SceneSettings& settings);

    // Shows the screen and plays the roll; once a scene (a second call does nothing).
    void StartEndRoll();
    // The roll's lines in the current language, in order.
    void SetStaffList();
    // Fades the line on screen in, keeps it showTime seconds, fades it out; `flag` when done.
    void TextFadeAnimation();
    // A line as the screen shows it: a credit ("role — name", or "role" and "name" parted by
    // an ideographic space) gets its name on a line of its own under the role.
    static std::string Layout(const std::string& line);

    bool IsStarted() const { return started_; }
    // The line on screen (0-based), -1 before the roll.
    int CurrentLine() const { return line_; }

    std::shared_ptr<ui::Panel> endRollObject;
    std::shared_ptr<ui::Text> endRollText;
    float fadeInTime;
    float showTime;
    float fadeOutTime;
    float interval;
    std::vector<std::string> staffRollList;
    bool flag = false;
    std::shared_ptr<Tween> tween01;

  private:
    Routine PlayAnimation();
    void ShowLine(int index);
    // The ending is over: not due any more, the knights' hall saved as the place, the title.
    void Finish();

    PlaceManager* manager_;
    std::shared_ptr<Tween> fadeOut_;
    bool started_ = false;
    int line_ = -1;
};

}  // namespace bs
