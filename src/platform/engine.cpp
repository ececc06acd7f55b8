/*
 * Drives the program in frames: input goes to the interface, the scenes advance in fixed phases,
 * requested scene changes take effect, and the result is presented. The sorted canvas list ties
 * the parts together, since routing, drawing, lookup by id and keyboard focus work from it, and
 * the router must be handed the current list before it is asked what can be pressed. Scripted
 * presses and key handling go through the same router taps as pointer input. Nested scopes mark
 * when a frame or an outside press is running, so that deferred actions wait for the outermost one
 * to end. Two forecasts, whether anything is moving and how many steps can pass at once, let a
 * caller sleep or skip ahead.
 */
#include "platform/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/log.h"
#include "platform/viewport_fit.h"

namespace bs {
namespace {

// Set by the constructor, so the engine built last is the current one. It does not own the engine.
Engine* g_current = nullptr;

// A windowed loop that has nothing to animate sleeps this long at most between frames.
constexpr double kIdleWaitSeconds = 0.5;

}  // namespace

// Counts nesting rather than holding a flag, because a key event handled inside Frame opens a
// second scope. There the depth goes 1, 2, 1, 0, and the deferred actions run only at the last
// step. They run inside a destructor, so an action must not let an exception out.
class Engine::FrameScope {
  public:
    explicit FrameScope(Engine& engine) : engine_(engine) { ++engine_.frameDepth_; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
    ~FrameScope() {
        if (--engine_.frameDepth_ > 0) {
            return;
        }
        // An action may ask for another (a save written at the frame's end saves nothing more,
        // but nothing forbids it); each runs once.
        while (!engine_.endOfFrame_.empty()) {
            std::vector<std::function<void()>> actions;
            // The shared list is emptied before anything runs. An action that calls Press opens
            // and closes a scope of its own, which then finds only newly added actions and not the
            // ones being run here.
            actions.swap(engine_.endOfFrame_);
            for (const auto& action : actions) {
                action();
            }
        }
    }

  private:
    Engine& engine_;
};

bool Engine::AtEndOfFrame(std::function<void()> action) {
    // With no scope open nothing would drain the list, so the action is refused and the caller has
    // to do the work itself.
    if (frameDepth_ == 0) {
        return false;
    }
    endOfFrame_.push_back(std::move(action));
    return true;
}

// The device argument is moved from first, so the resources must read the folder from the member,
// which is declared before them. The backend is only pointed to and has to outlive the engine. The
// scene manager is made in the body, once the other members exist and Current() already answers.
Engine::Engine(DeviceInfo device, Backend& backend, std::unique_ptr<Clock> clock,
               int effectChannels)
    : device_(std::move(device)),
      backend_(&backend),
      clock_(std::move(clock)),
      resources_(device_.assetFolder),
      mixer_(backend.Audio(), effectChannels) {
    g_current = this;
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Scenes are torn down while the services and Current() still work, since objects may reach
    // for them as they go.
    scenes_->Shutdown();
    scenes_.reset();
    // A newer engine may have taken the place meanwhile; its pointer must not be cleared.
    if (g_current == this) {
        g_current = nullptr;
    }
}

Engine& Engine::Current() {
    // There is no null check: call HasCurrent first wherever an engine may not exist.
    return *g_current;
}
bool Engine::HasCurrent() {
    return g_current != nullptr;
}

// Returns a kept list, rebuilt only when the set of canvases or one of their orders has changed.
// The reference stays good, but its contents may change on a later call, so don't hold it across
// scene changes.
const std::vector<ui::Element*>& Engine::Canvases() const {
    const std::vector<Scene*>& scenes = scenes_->All();
    bool same = scenes.size() == canvases_.size();
    for (std::size_t i = 0; same && i < scenes.size(); ++i) {
        // The kept list is sorted; compare as a set of canvases with their orders.
        same =
            std::find(canvases_.begin(), canvases_.end(), &scenes[i]->Canvas()) != canvases_.end();
    }
    // Runs only if the first check passed. Otherwise a kept pointer might belong to a scene that
    // has gone, and reading its order would touch freed memory.
    for (std::size_t i = 0; same && i < canvases_.size(); ++i) {
        same = static_cast<ui::Canvas*>(canvases_[i])->sortOrder == canvasOrders_[i];
    }
    if (same) {
        return canvases_;
    }
    canvases_.clear();
    for (Scene* scene : scenes) {
        canvases_.push_back(&scene->Canvas());
    }
    // Stability keeps scenes of equal order in the scene list's sequence: orders 0, 10, 0 for A,
    // B, C give A, C, B.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](ui::Element* a, ui::Element* b) {
        return static_cast<ui::Canvas*>(a)->sortOrder < static_cast<ui::Canvas*>(b)->sortOrder;
    });
    canvasOrders_.clear();
    for (ui::Element* canvas : canvases_) {
        canvasOrders_.push_back(static_cast<ui::Canvas*>(canvas)->sortOrder);
    }
    return canvases_;
}

void Engine::Frame(double waitSeconds) {
    const FrameScope scope(*this);
    // Input is tested against what the previous frame left in place, before any object moves.
    router_.SetCanvases(Canvases());
    events_.clear();
    backend_->PollEvents(events_, waitSeconds);
    for (const InputEvent& event : events_) {
        Route(event);
    }

    const double delta = clock_->Tick();
    const long long steps = clock_->TickSteps();
    // For a single step the measured time is used. For several, the phases get the length of one
    // step and the count, for example 0.02 and 5 for a tenth of a second.
    const double step = steps > 1 ? clock_->StepSeconds() : delta;
    // A copy kept between frames: the scene list changes only in ApplyRequests below.
    frameScenes_ = scenes_->All();
    const std::vector<Scene*>& scenes = frameScenes_;
    for (Scene* scene : scenes) {
        scene->Tweens().BeginFrame();
    }
    // Each phase finishes for all scenes before the next begins, so an object waiting to start
    // does so before the first Update of any scene in this frame.
    for (Scene* scene : scenes) {
        scene->RunPendingStarts();
    }
    for (Scene* scene : scenes) {
        scene->UpdateObjects(step, steps);
    }
    // Summed afresh each frame; IsQuiet reads it afterwards to tell whether routines are still
    // moving.
    resumedLastFrame_ = 0;
    for (Scene* scene : scenes) {
        scene->StepRoutinesAndTweens(step, steps);
        resumedLastFrame_ += scene->Routines().ResumedLastStep();
    }
    for (Scene* scene : scenes) {
        scene->SweepDestroyed();
    }
    // From here on the copied scene pointers may be stale, so nothing below uses them.
    scenes_->ApplyRequests();
    backend_->Audio().AdvanceSteps(step, steps);
    ++frames_;

    // Scene changes may have replaced canvases, so the router needs the new list before the focus
    // is judged and drawn.
    router_.SetCanvases(Canvases());
    backend_->Present(Canvases(), ShownFocus(), resources_);
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        backend_->AfterFirstFrame();
    }
    // The test on readyAt_ comes first, so the walk over the controls stops being paid for once
    // readiness has been noted.
    if (!readyAt_ && !PressableControls().empty()) {
        NoteReady();
    }
}

void Engine::NoteReady() {
    // Two times are kept apart: the engine clock's, which goes into the state block, and real
    // elapsed time since construction, which is only logged.
    readyAt_ = clock_->Now();
    const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - createdAt_);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", *readyAt_);
    log::Info("ready: the first frame that takes a press is shown " +
              std::to_string(sinceStart.count()) + " ms after the engine started (clock " +
              seconds + " s)");
    backend_->AfterReady();
}

void Engine::Run() {
    // The flag is looked at between frames only, so the frame that receives a quit still runs to
    // its end and is shown.
    while (!quit_) {
        Frame(IsQuiet() ? kIdleWaitSeconds : 0.0);
    }
}

bool Engine::IsQuiet() const {
    // A routine that ran last frame counts as movement, so at least one more frame follows without
    // sleeping.
    if (scenes_->HasPendingRequests() || resumedLastFrame_ > 0) {
        return false;
    }
    for (Scene* scene : scenes_->All()) {
        if (scene->HasPendingStarts() || scene->Routines().AnyWaitingForTime() ||
            scene->Routines().AnyReadyToResume() || scene->Tweens().AnyPlaying() ||
            scene->AnyBusy()) {
            return false;
        }
    }
    return true;
}

// Takes the smallest of the forecasts, handing each one the bound already reached. With a limit of
// 100, a busy change in 40, a routine due in 12 and a tween ending in 30, the result is 12. It is
// never below 1, even for a limit of zero or less.
long long Engine::StepsToNextEvent(long long limit) const {
    if (limit <= 1 || backend_->HasPendingInput() || scenes_->HasPendingRequests()) {
        return 1;
    }
    const double step = clock_->StepSeconds();
    long long steps = limit;
    for (Scene* scene : scenes_->All()) {
        if (scene->HasPendingStarts()) {
            return 1;
        }
        // An animation kept in Update, up to where it changes something.
        steps = std::min(steps, scene->StepsUntilBusyChange(step, steps));
        steps = std::min(steps, scene->Routines().StepsUntilDue(step, steps));
        steps = std::min(steps, scene->Tweens().StepsToNextFinish(step, steps));
        if (steps <= 1) {
            return 1;
        }
    }
    return steps;
}

ui::Element* Engine::FindElement(std::string_view id) const {
    const std::vector<ui::Element*>& canvases = Canvases();
    // Walks from the top down, so an id used in two canvases names the one in the higher canvas.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (ui::Element* found = (*it)->Find(id)) {
            return found;
        }
    }
    return nullptr;
}

// The checks go from general to specific, and the first that fails gives the reason; on success
// the reason is left untouched. Called outside a frame, this scope is the outermost, so actions
// deferred by the press have run by the time the caller has the result.
bool Engine::Press(std::string_view id, std::string* reason, PointerSource source) {
    const FrameScope scope(*this);
    router_.SetCanvases(Canvases());
    ui::Element* element = FindElement(id);
    auto fail = [&](const char* why) {
        if (reason != nullptr) {
            *reason = why;
        }
        return false;
    };
    if (element == nullptr) {
        return fail("no such element");
    }
    if (!element->IsShownInTree()) {
        return fail("hidden");
    }
    if (!ui::AcceptsPress(*element)) {
        return fail("disabled");
    }
    if (!router_.Tap(*element, source)) {
        return fail("covered");
    }
    return true;
}

void Engine::Hover(std::string_view id) {
    const FrameScope scope(*this);
    router_.SetCanvases(Canvases());
    const ui::Element* element = FindElement(id);
    // Off the canvas when there is no such element: whatever was hovered is left.
    router_.PointerHover(element != nullptr && element->IsShownInTree()
                             ? element->WorldRect().Center()
                             : Vec2{-1.0f, -1.0f});
}

void Engine::BindKey(Key key, std::vector<std::string> elementIds, int taps) {
    std::vector<KeyTarget> targets;
    for (std::string& id : elementIds) {
        targets.push_back({std::move(id), taps});
    }
    BindKey(key, std::move(targets));
}

void Engine::BindKey(Key key, std::vector<KeyTarget> targets) {
    // Replaces any earlier binding of the key. The order of the targets is their priority.
    keyBindings_[key] = std::move(targets);
}

// The order matters to MoveFocus: lowest canvas first, then the order of the visit, so the last
// entry is taken as the topmost. The router must already hold the current canvases.
std::vector<ui::Element*> Engine::PressableControls() const {
    std::vector<ui::Element*> controls;
    for (ui::Element* canvas : Canvases()) {
        canvas->Visit([&](ui::Element& e) {
            const ui::Kind kind = e.GetKind();
            if ((kind == ui::Kind::Button || kind == ui::Kind::CheckBox ||
                 kind == ui::Kind::Slider) &&
                router_.IsPressable(e)) {
                controls.push_back(&e);
            }
        });
    }
    return controls;
}

// Not const, because it may first move the focus back. The pointer returned does not keep the
// element alive and is meant for immediate use.
const ui::Element* Engine::ShownFocus() {
    router_.SetCanvases(Canvases());
    ReturnFocus();
    const auto focused = focus_.lock();
    // A control under a window or a panel keeps its place in the focus but shows no frame.
    return focused && router_.IsPressable(*focused) ? focused.get() : nullptr;
}

void Engine::ReturnFocus() {
    const auto focused = focus_.lock();
    // A focus merely covered (by a menu over the place) or disabled for a while stays put.
    if (focused && (router_.IsPressable(*focused) || focused->IsShownInTree())) {
        return;
    }
    // The window that took the focus has closed: it goes back where it was before.
    if (const auto before = focusBefore_.lock(); before && router_.IsPressable(*before)) {
        focus_ = before;
        focusBefore_.reset();
    }
}

const ui::Element* Engine::TopWindowOf(const ui::Element& element) {
    const ui::Element* window = &element;
    // Stops one level below the root. For canvas, window, row, button it gives the window; a
    // direct child of the canvas, or the canvas itself, gives itself.
    while (window->Parent() != nullptr && window->Parent()->Parent() != nullptr) {
        window = window->Parent();
    }
    return window;
}

void Engine::MoveFocus(int step) {
    ReturnFocus();
    const std::vector<ui::Element*> controls = PressableControls();
    if (controls.empty()) {
        return;
    }
    const auto focused = focus_.lock();
    // An empty focus looks for null, which is never in the list, so it is handled like a focus
    // that can't be pressed.
    auto current = std::find(controls.begin(), controls.end(), focused.get());
    if (current == controls.end()) {
        // A focus covered by a window is remembered, to come back to when the window closes.
        if (focused && focused->IsShownInTree()) {
            focusBefore_ = focused;
        }
        // The first press goes to the topmost prompt's own buttons: the controls drawn last
        // that share a parent, from the first of them.
        const ui::Element* group = controls.back()->Parent();
        std::size_t first = controls.size() - 1;
        while (first > 0 && controls[first - 1]->Parent() == group) {
            --first;
        }
        // With controls a, b, x, y, where only x and y share the last parent, moving forward lands
        // on x and moving backward on y.
        const std::size_t start = step > 0 ? first : controls.size() - 1;
        focus_ = controls[start]->weak_from_this();
        return;
    }
    std::ptrdiff_t index = std::distance(controls.begin(), current);
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    // The remainder of a negative number is negative in C++, hence the second step: from index 0
    // of 4, one back gives -1, then 3.
    index = ((index + step) % count + count) % count;
    ui::Element* next = controls[static_cast<std::size_t>(index)];
    // Into another window (a menu opened beside the place's commands, which stay free): the
    // control left is where the focus goes back to once that window closes.
    if (TopWindowOf(*next) != TopWindowOf(*focused)) {
        focusBefore_ = focused;
    }
    focus_ = next->weak_from_this();
}

void Engine::HandleKey(Key key) {
    const FrameScope scope(*this);
    router_.SetCanvases(Canvases());
    ReturnFocus();
    // On a slider the left and right arrows move its value; elsewhere they move the focus.
    if (key == Key::Left || key == Key::Right) {
        if (auto focused = focus_.lock();
            focused && focused->GetKind() == ui::Kind::Slider && router_.IsPressable(*focused)) {
            static_cast<ui::Slider&>(*focused).Step(key == Key::Right ? 1 : -1);
            return;
        }
    }
    // Tab and the arrows return from here in every case, so a binding made for one of them is not
    // reached.
    switch (key) {
        case Key::Tab:
        case Key::Down:
        case Key::Right:
            MoveFocus(1);
            return;
        case Key::ShiftTab:
        case Key::Up:
        case Key::Left:
            MoveFocus(-1);
            return;
        case Key::Enter:
            if (auto focused = focus_.lock(); focused && router_.IsPressable(*focused)) {
                router_.Tap(*focused);
                return;
            }
            // Without a focus that can be pressed, Enter falls through to its own binding, if it
            // has one.
            break;
        default:
            break;
    }
    auto binding = keyBindings_.find(key);
    if (binding == keyBindings_.end()) {
        return;
    }
    // Only the first target that can be pressed is used; the later ones are fallbacks. Two taps
    // mean one here and one pass of the inner loop.
    for (const KeyTarget& target : binding->second) {
        const std::string& id = target.id;
        if (ui::Element* element = FindElement(id); element && router_.IsPressable(*element)) {
            router_.Tap(*element);
            for (int tap = 1; tap < target.taps; ++tap) {
                // The element may have gone with the first tap (a command that acted).
                element = FindElement(id);
                if (element == nullptr || !router_.IsPressable(*element)) {
                    break;
                }
                router_.Tap(*element);
            }
            return;
        }
    }
}

void Engine::Route(const InputEvent& event) {
    // The size is asked for on each event, so a resize needs no handling of its own below and the
    // next pointer position is already mapped with the new borders.
    const Vec2 size = backend_->WindowSize();
    const Letterbox letterbox(size.x, size.y);
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            router_.PointerDown(letterbox.WindowToCanvas(event.window), event.source);
            break;
        case InputEvent::Type::PointerHover:
            router_.PointerHover(letterbox.WindowToCanvas(event.window));
            break;
        case InputEvent::Type::PointerMove:
            router_.PointerMove(letterbox.WindowToCanvas(event.window));
            break;
        case InputEvent::Type::PointerUp:
            router_.PointerUp(letterbox.WindowToCanvas(event.window));
            break;
        case InputEvent::Type::KeyDown:
            HandleKey(event.key);
            break;
        case InputEvent::Type::Quit:
            quit_ = true;
            break;
        case InputEvent::Type::WindowChanged:
            break;
    }
}

StateBlock Engine::CollectState() const {
    StateBlock block;
    const std::vector<Scene*> loaded = scenes_->Loaded();
    // The last loaded scene stands for the whole; the full list is added only when there are
    // several.
    block.Add(StateSection::Head, "scene", loaded.empty() ? "" : loaded.back()->Name());
    if (readyAt_) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f s", *readyAt_);
        block.Add(StateSection::Head, "ready", seconds);
    }
    if (loaded.size() > 1) {
        std::string names;
        for (Scene* scene : loaded) {
            names += (names.empty() ? "" : ",") + scene->Name();
        }
        block.Add(StateSection::Head, "scenes", names);
    }
    for (Scene* scene : scenes_->All()) {
        for (const auto& object : scene->Objects()) {
            // Reporting is optional for an object, hence the cast. One marked destroyed but not
            // yet swept is left out.
            if (const auto* reporter = dynamic_cast<const StateReporter*>(object.get());
                reporter && !object->IsDestroyed()) {
                reporter->ReportState(block);
            }
        }
    }
    // Only once a key has moved the focus: the control the focus frame is drawn round.
    if (const auto focused = focus_.lock(); focused && router_.IsPressable(*focused)) {
        block.Add(StateSection::Controls, "focus", focused->Id());
    }
    for (ui::Element* canvas : Canvases()) {
        canvas->Visit([&](ui::Element& e) {
            if (!e.IsShownInTree()) {
                return;
            }
            // Shown controls that are disabled or covered are still listed, as "off", so a script
            // can tell them from hidden ones, which are absent.
            const std::string on = router_.IsPressable(e) ? "on" : "off";
            switch (e.GetKind()) {
                case ui::Kind::Button:
                    block.Add(StateSection::Controls, "button",
                              e.Id() + " | " + static_cast<ui::Button&>(e).Label().GetText() +
                                  " | " + on);
                    break;
                case ui::Kind::CheckBox: {
                    auto& box = static_cast<ui::CheckBox&>(e);
                    block.Add(StateSection::Controls, "checkbox",
                              e.Id() + " | " + box.Label().GetText() + " | " +
                                  (box.IsOn() ? "checked" : "unchecked") + " | " + on);
                    break;
                }
                case ui::Kind::Slider: {
                    auto& slider = static_cast<ui::Slider&>(e);
                    block.Add(StateSection::Controls, "slider",
                              e.Id() + " | " + std::to_string(slider.Value()) + " | " + on);
                    break;
                }
                default:
                    break;
            }
        });
    }
    return block;
}

bool Engine::Screenshot(const std::filesystem::path& file) {
    // Draws the canvases as they stand, without running a frame and without passing a focus to be
    // framed.
    return backend_->SaveScreenshot(Canvases(), resources_, file);
}

}  // namespace bs
