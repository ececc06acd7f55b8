/*
 * Simulates rewarded and interstitial adverts on the engine's clock and draws them over the
 * topmost scene. Load sets a ready time, IsLoaded compares the clock with it and fires the loaded
 * event, and Show spends the loaded advert and creates a panel that counts down, earns the reward
 * and closes. The service's panel_ pointer is shared by all three and keeps a second advert from
 * opening while one is up. One Load is good for one successful Show.
 */
#include "platform/simulated_adverts.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"

namespace bs {
namespace {

struct AdvertTexts {
    std::string_view title;
    std::string_view playing;  // "{0}": the seconds left
    std::string_view played;
    std::string_view skip;
    std::string_view close;
};

// English must stay second, because TextsFor falls back to it by index 1; a row inserted before it
// would change the fallback.
const std::array<std::pair<std::string_view, AdvertTexts>, 6> kTexts = {{
    {"ja",
     {"シミュレーション広告", "ここに広告が流れます（本物の広告ではありません）。\n残り {0} 秒",
      "広告は最後まで再生されました。", "スキップ", "閉じる"}},
    {"en",
     {"Simulated advert", "An advert would play here (this is not a real one).\n{0} s left",
      "The advert played to the end.", "Skip", "Close"}},
    {"zh",
     {"模拟广告", "这里会播放广告（并非真正的广告）。\n剩余 {0} 秒", "广告已播放完毕。", "跳过",
      "关闭"}},
    {"fr",
     {"Publicité simulée", "Une publicité passerait ici (ce n'en est pas une vraie).\nEncore {0} s",
      "La publicité est allée jusqu'au bout.", "Passer", "Fermer"}},
    {"pt",
     {"Anúncio simulado", "Um anúncio passaria aqui (não é um anúncio real).\nFaltam {0} s",
      "O anúncio foi exibido até o fim.", "Pular", "Fechar"}},
    {"ko",
     {"시뮬레이션 광고", "여기에 광고가 재생됩니다(실제 광고가 아닙니다).\n{0}초 남음",
      "광고가 끝까지 재생되었습니다.", "건너뛰기", "닫기"}},
}};

// Matches the code exactly: "fr" finds the French row, while "fr-CA" ends at the English one. The
// reference points into the static table, so a panel may keep it.
const AdvertTexts& TextsFor(std::string_view language) {
    for (const auto& [code, texts] : kTexts) {
        if (code == language) {
            return texts;
        }
    }
    return kTexts[1].second;
}

}  // namespace

// What both kinds of simulated advert share: loading on the virtual clock and showing on the
// panel. Owned by its advert; the panel holds it weakly, so a destroyed advert is never called.
class SimulatedAdvert {
  public:
    SimulatedAdvert(SimulatedAdverts& service, bool rewarded, AdvertEvents& events,
                    std::function<void()>* onReward)
        : service_(&service), rewarded_(rewarded), events_(&events), onReward_(onReward) {}

    void Load();
    bool IsLoaded();
    void Show(const std::shared_ptr<SimulatedAdvert>& self);

    bool rewarded() const { return rewarded_; }
    AdvertEvents& events() { return *events_; }
    // Looks the callback up at the moment of the call through a pointer to the owner's member, so
    // one set after construction is still found. An interstitial passes null and earns nothing.
    void EarnReward() {
        if (onReward_ != nullptr && *onReward_) {
            (*onReward_)();
        }
    }

  private:
    SimulatedAdverts* service_;
    bool rewarded_;
    AdvertEvents* events_;
    std::function<void()>* onReward_;
    double readyAt_ = -1.0;  // the clock time it is loaded at; negative: not loading
    bool failed_ = false;
    bool toldLoaded_ = false;
    // Set by a Show that opens the advert; another Load is needed before it counts as loaded
    // again.
    bool used_ = false;
};

// One playing of an advert. The button, the service, the countdown and the scene's end all lead to
// Close, and finished_ makes only the first of them count. Update then destroys the behaviour, and
// OnDestroy takes its elements off the canvas.
class SimulatedAdvertPanel : public Behaviour, public StateReporter {
  public:
    SimulatedAdvertPanel(SimulatedAdverts& service, std::weak_ptr<SimulatedAdvert> advert)
        : service_(&service),
          advert_(std::move(advert)),
          texts_(TextsFor(service.options_.language)) {}

    void Close() {
        if (finished_) {
            return;
        }
        // finished_ is set and the service's panel_ cleared before onClosed runs, so a handler
        // that calls back into Close has no effect, and one that shows another loaded advert is
        // not refused because of this panel.
        finished_ = true;
        backdrop_->SetActive(false);
        if (service_ != nullptr && service_->panel_ == this) {
            service_->panel_ = nullptr;
        }
        if (auto advert = advert_.lock(); advert && advert->events().onClosed) {
            advert->events().onClosed();
        }
    }
    bool IsPlaying() const { return !finished_; }
    // Called as the service is destroyed, since the panel may outlive it; Close then skips the
    // service but still fires onClosed while the advert lives.
    void Detach() { service_ = nullptr; }

    void ReportState(StateBlock& block) const override {
        if (!finished_) {
            auto advert = advert_.lock();
            const bool rewarded = advert && advert->rewarded();
            block.Add(StateSection::Message, "advert",
                      std::string(rewarded ? "rewarded" : "interstitial") +
                          (played_ ? " | played" : " | playing"));
        }
    }

  protected:
    void Awake() override {
        ui::Canvas& canvas = GetScene().Canvas();
        backdrop_ = canvas.Add<ui::Panel>("advert", Rect{0, 0, 720, 1280});
        backdrop_->color = Color::Hex(0x101820);
        backdrop_->raycastTarget = true;
        auto title = backdrop_->Add<ui::Text>("advert.title", Rect{40, 200, 640, 80},
                                              std::string(texts_.title));
        Style(*title, 40.0f);
        text_ = backdrop_->Add<ui::Text>("advert.text", Rect{40, 420, 640, 360});
        Style(*text_, 30.0f);
        close_ = backdrop_->Add<ui::Button>("advert.close", Rect{440, 60, 240, 90},
                                            std::string(texts_.skip));
        close_->Label().rect = Rect{0, 0, 240, 90};
        Style(close_->Label(), 30.0f);
        close_->onClick = [this] { Close(); };
        backdrop_->BringToFront();
        ShowSecondsLeft(service_->options_.playSeconds);
        StartRoutine(ErPlay(service_->options_.playSeconds, service_->options_.closeWhenPlayed));
    }

    // Destruction waits for an update, so Close can be called from the button or from inside
    // ErPlay without destroying the panel under its caller.
    void Update(double) override {
        if (finished_ && !IsDestroyed()) {
            GetScene().Destroy(*this);
        }
    }

    void OnDestroy() override {
        // The screen went away under the advert: it counts as closed.
        Close();
        if (ui::Element* parent = backdrop_->Parent()) {
            parent->RemoveChild(*backdrop_);
        }
    }

  private:
    // Counts down in steps of at most one second: 2.5 seconds waits 1, 1 and 0.5, and the number
    // shown goes from 3 to 2, 1 and 0. A length of zero or less goes straight to the played state.
    Routine ErPlay(double seconds, bool closeWhenPlayed) {
        double left = seconds;
        while (left > 0.0) {
            const double step = std::min(left, 1.0);
            co_await Wait(step);
            left -= step;
            ShowSecondsLeft(left);
        }
        played_ = true;
        text_->SetText(std::string(texts_.played));
        close_->SetLabel(std::string(texts_.close));
        // The routine may resume after a skip, so finished_ is checked again and a skipped advert
        // earns nothing. The reward comes before Close, so onClosed follows it.
        if (auto advert = advert_.lock(); advert && !finished_) {
            advert->EarnReward();
        }
        if (closeWhenPlayed) {
            Close();
        }
    }

    void ShowSecondsLeft(double left) {
        std::string text(texts_.playing);
        // Rounds up, so 1.5 shows as 2. Taking off 1e-9 first hides the tiny remainders
        // subtraction can leave: 2.0000000001 shows as 2, not 3.
        const std::string seconds = std::to_string(static_cast<int>(std::ceil(left - 1e-9)));
        if (const auto at = text.find("{0}"); at != std::string::npos) {
            text.replace(at, 3, seconds);
        }
        text_->SetText(text);
    }

    static void Style(ui::Text& text, float size) {
        text.style.size = size;
        text.style.hAlign = HAlign::Center;
        text.style.vAlign = VAlign::Middle;
        text.color = Color::White();
    }

    SimulatedAdverts* service_;
    std::weak_ptr<SimulatedAdvert> advert_;
    const AdvertTexts& texts_;
    bool played_ = false;
    bool finished_ = false;
    std::shared_ptr<ui::Panel> backdrop_;
    std::shared_ptr<ui::Text> text_;
    std::shared_ptr<ui::Button> close_;
};

void SimulatedAdvert::Load() {
    ++service_->loads_;
    used_ = false;
    toldLoaded_ = false;
    if (service_->failNextLoad_) {
        const std::string message = *service_->failNextLoad_;
        service_->failNextLoad_.reset();
        failed_ = true;
        readyAt_ = -1.0;
        if (events_->onFailedToLoad) {
            events_->onFailedToLoad(message);
        }
        return;
    }
    failed_ = false;
    readyAt_ = service_->engine_->GetClock().Now() + service_->options_.loadSeconds;
    // With a loadSeconds of zero the advert is ready at once, and this call fires onLoaded before
    // Load returns.
    IsLoaded();
}

// No timer stands behind the loaded event: it fires from the first call made at or after readyAt_.
// After a Load at 10.0 with the default 0.5, a call at 10.4 returns false and one at 10.5 fires
// onLoaded and returns true.
bool SimulatedAdvert::IsLoaded() {
    const bool loaded =
        !failed_ && !used_ && readyAt_ >= 0.0 && service_->engine_->GetClock().Now() >= readyAt_;
    // The service tells of the load the first time it is seen done.
    if (loaded && !toldLoaded_) {
        toldLoaded_ = true;
        if (events_->onLoaded) {
            events_->onLoaded();
        }
    }
    return loaded;
}

void SimulatedAdvert::Show(const std::shared_ptr<SimulatedAdvert>& self) {
    Scene* top = service_->engine_->Scenes().Top();
    std::string failure;
    // The order matters: a planned show failure is kept for later while the advert is not loaded.
    // A refused Show leaves used_ alone, so the same load can still be shown.
    if (!IsLoaded()) {
        failure = "the advert is not loaded";
    } else if (service_->failNextShow_) {
        failure = *service_->failNextShow_;
        service_->failNextShow_.reset();
    } else if (top == nullptr || service_->panel_ != nullptr) {
        failure = "another advert is playing";
    }
    if (!failure.empty()) {
        if (events_->onFailedToShow) {
            events_->onFailedToShow(failure);
        }
        return;
    }
    // Spent before onOpening, so a Show of the same advert from inside that handler is refused as
    // not loaded.
    used_ = true;
    ++service_->shows_;
    if (events_->onOpening) {
        events_->onOpening();
    }
    service_->panel_ = &top->Create<SimulatedAdvertPanel>(*service_, self);
}

namespace {

class SimulatedRewarded final : public RewardedAdvert {
  public:
    // The core keeps pointers to events and onUserEarnedReward; they belong to the base, which is
    // built before core_ and destroyed after it.
    explicit SimulatedRewarded(SimulatedAdverts& service)
        : core_(std::make_shared<SimulatedAdvert>(service, true, events, &onUserEarnedReward)) {}
    void Load() override { core_->Load(); }
    bool IsLoaded() const override { return core_->IsLoaded(); }
    void Show() override { core_->Show(core_); }

  private:
    std::shared_ptr<SimulatedAdvert> core_;
};

class SimulatedInterstitial final : public InterstitialAdvert {
  public:
    explicit SimulatedInterstitial(SimulatedAdverts& service)
        : core_(std::make_shared<SimulatedAdvert>(service, false, events, nullptr)) {}
    void Load() override { core_->Load(); }
    bool IsLoaded() const override { return core_->IsLoaded(); }
    void Show() override { core_->Show(core_); }

  private:
    std::shared_ptr<SimulatedAdvert> core_;
};

}  // namespace

SimulatedAdverts::SimulatedAdverts(Engine& engine, SimulatedAdvertOptions options)
    : engine_(&engine), options_(std::move(options)) {}

SimulatedAdverts::~SimulatedAdverts() {
    if (panel_ != nullptr) {
        panel_->Detach();
    }
}

void SimulatedAdverts::Initialize(const std::vector<std::string>& testDeviceIds) {
    initialized_ = true;
    testDeviceIds_ = testDeviceIds;
}

std::unique_ptr<RewardedAdvert> SimulatedAdverts::CreateRewarded(const std::string& adUnitId) {
    (void)adUnitId;
    return std::make_unique<SimulatedRewarded>(*this);
}

std::unique_ptr<InterstitialAdvert> SimulatedAdverts::CreateInterstitial(
    const std::string& adUnitId) {
    (void)adUnitId;
    return std::make_unique<SimulatedInterstitial>(*this);
}

bool SimulatedAdverts::IsPlaying() const {
    return panel_ != nullptr && panel_->IsPlaying();
}

// Closing before the countdown has ended earns no reward, as with the button.
void SimulatedAdverts::CloseAdvert() {
    if (panel_ != nullptr) {
        panel_->Close();
    }
}

}  // namespace bs
