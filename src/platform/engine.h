#pragma once
// The engine: owns the scenes, resources, sound mixer and clock, and runs the frame.
//
// One frame: input is routed to the interface; objects created since the last frame Start;
// every object Updates; routines and tweens step; destroyed objects go; scene loads and unloads
// asked for during the frame take effect; the silent mixer keeps time; the frame is shown.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/advert_service.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/state_report.h"
#include "platform/store_service.h"
#include "platform/ui/input_router.h"

namespace bs {

class Engine {
  public:
    static constexpr int kDefaultEffectChannels = 8;

    Engine(DeviceInfo device, Backend& backend, std::unique_ptr<Clock> clock,
           int effectChannels = kDefaultEffectChannels);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine (game code reaches the services through it).
    static Engine& Current();
    static bool HasCurrent();

    SceneManager& Scenes() { return *scenes_; }
    Resources& GetResources() { return resources_; }
    Mixer& GetMixer() { return mixer_; }
    const DeviceInfo& Device() const { return device_; }
    Clock& GetClock() { return *clock_; }
    Backend& GetBackend() { return *backend_; }
    ui::InputRouter& Input() { return router_; }
    // The store and advertising services; none until the program provides them.
    void SetStoreService(std::unique_ptr<StoreService> store) { store_ = std::move(store); }
    StoreService* Store() { return store_.get(); }
    void SetAdvertService(std::unique_ptr<AdvertService> adverts) { adverts_ = std::move(adverts); }
    AdvertService* Adverts() { return adverts_.get(); }

    // One frame. `waitSeconds` lets a windowed loop sleep until input arrives.
    void Frame(double waitSeconds = 0.0);
    // Runs `action` once when the frame now running ends (or the press, for a press from
    // outside a frame: the scripted driver's); false, and nothing kept, when neither runs.
    bool AtEndOfFrame(std::function<void()> action);
    // The windowed loop: frames until a quit; sleeps for input when nothing moves.
    void Run();
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    long long FrameCount() const { return frames_; }

    // True when nothing will change without input: no scene change or start pending, no routine
    // moved in the last frame or waits for time, no tween plays, no object reports itself busy.
    bool IsQuiet() const;

    // How many clock steps can pass in one frame with nothing skipped: the steps until a routine
    // resumes or a tween ends, `limit` at most, and 1 while input, a scene change, a start or an
    // animation kept in Update is pending. Every outcome is as if each step were a frame.
    long long StepsToNextEvent(long long limit) const;

    // The canvases of the loaded scenes, lowest first (kept until a scene or a canvas's order
    // changes).
    const std::vector<ui::Element*>& Canvases() const;
    // The element with this id in the topmost scene that has one, or null.
    ui::Element* FindElement(std::string_view id) const;
    // Presses the control with this id as a tap (or a mouse click) would. False, with the
    // reason, when there is none, it is hidden, disabled or covered.
    bool Press(std::string_view id, std::string* reason = nullptr,
               PointerSource source = PointerSource::Touch);
    // Moves the mouse, no button down, over the centre of the element with this id (over
    // nothing for an id that names none).
    void Hover(std::string_view id);

    // Keys press the first pressable element of a list of ids (1 to 5 the commands, Space the
    // message window, Escape back or the menu). `taps` 2 gives a control that asks for a
    // second tap to act (a battle command) both at once, while it stays pressable.
    struct KeyTarget {
        std::string id;
        int taps = 1;
    };
    void BindKey(Key key, std::vector<std::string> elementIds, int taps = 1);
    void BindKey(Key key, std::vector<KeyTarget> targets);
    void HandleKey(Key key);
    const ui::Element* Focus() const { return focus_.lock().get(); }

    // Settings given for this run only (for example "language" from --lang).
    void SetLaunchSetting(const std::string& key, std::string value) {
        launch_[key] = std::move(value);
    }
    std::string LaunchSetting(const std::string& key) const {
        auto it = launch_.find(key);
        return it == launch_.end() ? std::string() : it->second;
    }

    // What the scripted driver prints.
    StateBlock CollectState() const;
    bool Screenshot(const std::filesystem::path& file);

  private:
    // A frame, or a press from outside one; the end-of-frame actions run when the outermost ends.
    class FrameScope;
    void Route(const InputEvent& event);
    void MoveFocus(int step);
    // The element under the canvas that holds this one: its window, panel or screen.
    static const ui::Element* TopWindowOf(const ui::Element& element);
    // The first frame on which a control takes a press has been shown: logged and kept for the
    // state block, so that start-up can be measured from outside.
    void NoteReady();
    // Gives the focus back to what a window covered once that window has closed.
    void ReturnFocus();
    // The focused control when a frame may be drawn round it (shown and not covered), or null.
    const ui::Element* ShownFocus();
    std::vector<ui::Element*> PressableControls() const;

    DeviceInfo device_;
    Backend* backend_;
    std::unique_ptr<Clock> clock_;
    Resources resources_;
    Mixer mixer_;
    ui::InputRouter router_;
    std::unique_ptr<StoreService> store_;
    std::unique_ptr<AdvertService> adverts_;
    std::unique_ptr<SceneManager> scenes_;
    std::map<Key, std::vector<KeyTarget>> keyBindings_;
    std::map<std::string, std::string> launch_;
    std::weak_ptr<ui::Element> focus_;
    std::weak_ptr<ui::Element> focusBefore_;  // the focus a window covered, to return to
    std::vector<InputEvent> events_;
    std::vector<std::function<void()>> endOfFrame_;
    std::vector<Scene*> frameScenes_;
    mutable std::vector<ui::Element*> canvases_;
    mutable std::vector<int> canvasOrders_;
    int frameDepth_ = 0;
    int resumedLastFrame_ = 0;
    long long frames_ = 0;
    bool quit_ = false;
    bool firstFrameShown_ = false;
    std::optional<double> readyAt_;  // the clock's time of the first interactive frame
    std::chrono::steady_clock::time_point createdAt_ = std::chrono::steady_clock::now();
};

}  // namespace bs
