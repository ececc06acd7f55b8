/*
 * Runs two simple scenes joined by a fade. The title types its message, then offers the start
 * button; a press plays a sound, runs the panel's tween01 and loads "Main" once that completes.
 * The other scene's Start plays tween02 and closes the panel when it ends. Each Awake creates the
 * TransitionPanel that later steps fetch through Inst and use without a null check, so it must run
 * before them.
 */
#include "shell/standin_scenes.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui/tweens.h"
#include "shell/transition_panel.h"

namespace bs {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kTransitionWait = 0.3f;
constexpr double kTypingSeconds = 2.0;

// Uses the first idle effect channel; when all are busy the sound is dropped without a log line.
void PlayEffect(Engine& engine, const char* path) {
    Mixer& mixer = engine.GetMixer();
    for (int i = 0; i < mixer.EffectCount(); ++i) {
        if (!mixer.Effect(i).IsPlaying()) {
            mixer.Effect(i).Play(engine.GetResources().GetSound(path));
            return;
        }
    }
}

// Returns the window and hands its text out through `text`, replacing what that pointer held. The
// text's place is relative to the window: 660 - 612 leaves 24 on each side, and 220 - 180 leaves
// 20 above and below.
std::shared_ptr<ui::Button> MakeMessageWindow(ui::Element& parent,
                                              std::shared_ptr<ui::Text>& text) {
    auto window = parent.Add<ui::Button>("message.window", Rect{30, 860, 660, 220});
    window->normalColor = Color::Hex(0x140f14, 0.9f);
    text = window->Add<ui::Text>("message.text", Rect{24, 20, 612, 180});
    text->style.size = 30;
    text->color = Color::Hex(0xe8dcc8);
    return window;
}

}  // namespace

void StandInTitle::Awake() {
    ui::Canvas& canvas = GetScene().Canvas();
    auto background =
        canvas.Add<ui::Image>("title.background", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    background->picture = "Images/BG/TowerRoka";
    auto title = canvas.Add<ui::Text>("title.name", Rect{0, 200, kCanvasWidth, 120}, "BLOODSPIRE");
    title->style.size = 72;
    title->style.hAlign = HAlign::Center;
    title->color = Color::Hex(0xb03a2e);
    MakeMessageWindow(canvas, message_);
    start_ = canvas.Add<ui::Button>("title.start", Rect{210, 1120, 300, 90}, "Start");
    start_->Label().style.size = 36;
    start_->Label().color = Color::Hex(0xe8dcc8);
    // Stays hidden until TypeThenOffer has seen the typing finish, so the game cannot be started
    // from it earlier.
    start_->SetActive(false);
    start_->onClick = [this] { OnClickGameStart(); };
    GetScene().Create<TransitionPanel>(kFadeSeconds, kTransitionWait);
}

void StandInTitle::Start() {
    Engine& engine = GetEngine();
    engine.GetMixer().Music().Play(engine.GetResources().GetSound("Sounds/AudioClipBgmTitle"));
    StartRoutine(TypeThenOffer());
}

Routine StandInTitle::TypeThenOffer() {
    message_->SetText(
        "The tower waits. Two hundred floors of blood and stone stand between "
        "the order and its oath.");
    auto typing = ui::RevealText(GetScene().Tweens(), message_, kTypingSeconds);
    typing->Play();
    // The predicate captures its own copy of `typing`, so it does not depend on the local variable
    // while the routine waits.
    auto typed = [typing] { return typing->IsComplete(); };
    co_await Until(typed);
    start_->SetActive(true);
}

void StandInTitle::OnClickGameStart() {
    if (starting_) {
        return;
    }
    // Set before the routine starts and not cleared in this class, so further presses during the
    // fade neither replay the sound nor load the scene twice.
    starting_ = true;
    PlayEffect(GetEngine(), "Sounds/AudioClipTitleButton");
    StartRoutine(SwitchSceneToMain());
}

Routine StandInTitle::SwitchSceneToMain() {
    TransitionPanel* panel = TransitionPanel::Inst();
    panel->OpenPanel();
    panel->CreateTween();
    panel->tween01->Play();
    // Taken after CreateTween, so this is the tween just played. The wait then watches that one,
    // even if the panel's own tween01 were replaced meanwhile.
    auto fade = panel->tween01;
    auto faded = [fade] { return fade->IsComplete(); };
    co_await Until(faded);
    GetEngine().Scenes().Load("Main");
}

void StandInTitle::ReportState(StateBlock& block) const {
    block.Add(StateSection::Message, "message", message_->ShownText());
}

void StandInMain::Awake() {
    ui::Canvas& canvas = GetScene().Canvas();
    auto background =
        canvas.Add<ui::Image>("main.background", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    background->picture = "Images/BG/BaseCamp";
    auto text = canvas.Add<ui::Text>("main.placeholder", Rect{0, 560, kCanvasWidth, 120},
                                     "The knights' hall");
    text->style.size = 48;
    text->style.hAlign = HAlign::Center;
    text->color = Color::Hex(0xe8dcc8);
    GetScene().Create<TransitionPanel>(kFadeSeconds, kTransitionWait);
}

void StandInMain::Start() {
    TransitionPanel* panel = TransitionPanel::Inst();
    panel->OpenPanelBlack();
    panel->CreateTween();
    // Attached before Play, so the handler is in place however soon the tween completes.
    panel->tween02->OnComplete([panel] { panel->ClosePanel(); });
    panel->tween02->Play();
}

// Adds no line, so the block stays as it was passed in.
void StandInMain::ReportState(StateBlock&) const {}

void BuildStandInTitle(Scene& scene) {
    scene.Create<StandInTitle>();
}
void BuildStandInMain(Scene& scene) {
    scene.Create<StandInMain>();
}

}  // namespace bs
