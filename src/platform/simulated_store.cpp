/*
 * Runs a purchase from the question to the game's confirmation and keeps the paid ones in a ledger
 * file. InitiatePurchase opens a panel, Buy records the purchase before the panel's delay starts,
 * Deliver offers it to the listener, and ConfirmPendingPurchase strikes it off. inProgress_ admits
 * one purchase at a time. The store and its panel point at each other, so whichever goes first has
 * to clear the other's pointer. Initialize must succeed before purchases are taken, and it also
 * hands over what the ledger still holds as paid.
 */
#include "platform/simulated_store.h"

#include <algorithm>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/safe_file.h"
#include "platform/scene.h"
#include "platform/simulated_adverts.h"
#include "platform/simulated_store_catalogue.h"
#include "platform/state_report.h"
#include "platform/ui/element.h"

namespace bs {

// The store's own panel, drawn over the topmost scene: the question while the player decides,
// then a short wait while the purchase completes. It lives in that scene, so it ends with it.
class SimulatedStorePanel : public Behaviour, public StateReporter {
  public:
    SimulatedStorePanel(SimulatedStore& store, StoreProduct product, SimulatedStoreTexts texts,
                        bool shown)
        : store_(&store), product_(std::move(product)), texts_(std::move(texts)), shown_(shown) {}

    // Sets the state that Buy and Cancel require, even when shown_ is false, so an unattended
    // purchase goes through the same steps as one the player sees.
    void Ask() {
        asking_ = true;
        backdrop_->SetActive(shown_);
        backdrop_->BringToFront();
    }

    // Called once the purchase is recorded. Clearing asking_ makes Buy and Cancel ignore further
    // calls, and serial_ lets PanelGone find the purchase if the scene ends during the wait.
    void Complete(long long serial, double seconds) {
        asking_ = false;
        serial_ = serial;
        notice_->SetText(texts_.working);
        buy_->SetActive(false);
        cancel_->SetActive(false);
        StartRoutine(ErDeliver(seconds));
    }

    bool IsAsking() const { return asking_; }
    void Detach() { store_ = nullptr; }

    void ReportState(StateBlock& block) const override {
        if (backdrop_->IsShownInTree()) {
            block.Add(StateSection::Message, "store.sim",
                      product_.id + (asking_ ? " | asking" : " | completing"));
        }
    }

  protected:
    void Awake() override {
        constexpr float kWidth = 720.0f;
        constexpr float kHeight = 1280.0f;
        ui::Canvas& canvas = GetScene().Canvas();
        backdrop_ = canvas.Add<ui::Panel>("store.sim", Rect{0, 0, kWidth, kHeight});
        backdrop_->color = Color::Black().WithAlpha(0.75f);
        backdrop_->raycastTarget = true;
        backdrop_->SetActive(false);
        auto window = backdrop_->Add<ui::Panel>("store.sim.window", Rect{60, 340, 600, 600});
        window->color = Color::Hex(0xf2f2f2);
        window->raycastTarget = true;
        auto title = window->Add<ui::Text>("store.sim.title", Rect{30, 24, 540, 60}, texts_.title);
        StyleText(*title, 34.0f, Color::Hex(0x1a4f8a));
        std::string notice = texts_.notice;
        Replace(notice, "{0}", product_.localizedTitle);
        Replace(notice, "{1}", product_.localizedPrice);
        notice_ = window->Add<ui::Text>("store.sim.notice", Rect{30, 100, 540, 340}, notice);
        StyleText(*notice_, 28.0f, Color::Hex(0x202020));
        buy_ = window->Add<ui::Button>("store.sim.buy", Rect{320, 470, 240, 90}, texts_.buy);
        cancel_ =
            window->Add<ui::Button>("store.sim.cancel", Rect{40, 470, 240, 90}, texts_.cancel);
        for (ui::Button* button : {buy_.get(), cancel_.get()}) {
            StyleText(button->Label(), 30.0f, Color::White());
            button->Label().rect = Rect{0, 0, 240, 90};
        }
        buy_->normalColor = Color::Hex(0x1a4f8a);
        cancel_->normalColor = Color::Hex(0x5a5a5a);
        buy_->onClick = [this] {
            if (store_ != nullptr) {
                store_->Buy();
            }
        };
        cancel_->onClick = [this] {
            if (store_ != nullptr) {
                store_->Cancel();
            }
        };
    }

    void Update(double) override {
        if (finished_) {
            GetScene().Destroy(*this);
        }
    }

    void OnDestroy() override {
        // The backdrop hangs on the scene's canvas, not on this behaviour, so it has to be taken
        // off there; the window and its buttons go with it.
        if (ui::Element* parent = backdrop_->Parent()) {
            parent->RemoveChild(*backdrop_);
        }
        // Still being attached means that no refusal, delivery or shutdown has ended the purchase,
        // so the store has to settle it.
        if (store_ != nullptr) {
            store_->PanelGone(*this);
        }
    }

  private:
    friend class SimulatedStore;

    Routine ErDeliver(double seconds) {
        co_await Wait(seconds);
        if (store_ != nullptr) {
            SimulatedStore* store = store_;
            // Both pointers are cleared before Deliver because the listener may start another
            // purchase from inside it; that one sets a new panel_, which the end of this panel
            // must not disturb.
            store_ = nullptr;
            store->panel_ = nullptr;
            store->Deliver(serial_);
        }
        // Destroyed from the next Update, not from inside its own routine.
        backdrop_->SetActive(false);
        finished_ = true;
    }

    static void StyleText(ui::Text& text, float size, Color color) {
        text.style.size = size;
        text.style.hAlign = HAlign::Center;
        text.style.vAlign = VAlign::Middle;
        text.color = color;
    }
    static void Replace(std::string& text, std::string_view from, const std::string& to) {
        if (const auto at = text.find(from); at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
    }

    SimulatedStore* store_;
    StoreProduct product_;
    SimulatedStoreTexts texts_;
    bool shown_;
    bool asking_ = false;
    bool finished_ = false;
    long long serial_ = 0;
    std::shared_ptr<ui::Panel> backdrop_;
    std::shared_ptr<ui::Text> notice_;
    std::shared_ptr<ui::Button> buy_;
    std::shared_ptr<ui::Button> cancel_;
};

SimulatedStore::SimulatedStore(Engine& engine, SimulatedStoreOptions options)
    : engine_(&engine), options_(std::move(options)) {
    ReadLedger();
}

SimulatedStore::~SimulatedStore() {
    if (panel_ != nullptr) {
        panel_->Detach();
    }
}

void SimulatedStore::Initialize(const std::vector<ProductDefinition>& products,
                                StoreListener& listener) {
    listener_ = &listener;
    definitions_ = products;
    // A planned failure is used up here and leaves products_ and initialized_ as they were; paid
    // purchases wait for the next Initialize.
    if (failInit_) {
        const InitializationFailureReason reason = *failInit_;
        failInit_.reset();
        listener.OnInitializeFailed(reason);
        return;
    }
    products_.clear();
    for (const ProductDefinition& definition : products) {
        StoreProduct product;
        product.id = definition.id;
        if (auto entry = SimulatedProductFor(definition.id, options_.language)) {
            product.localizedTitle = entry->localizedTitle;
            product.localizedPrice = entry->localizedPrice;
            product.availableToPurchase = true;
        }
        products_.push_back(std::move(product));
    }
    initialized_ = true;
    listener.OnInitialized();
    // A store hands over again every paid purchase the game has not confirmed.
    std::vector<long long> serials;
    // The serials are copied first because a delivery can confirm a purchase and so erase it from
    // paid_ during the walk. Deliver passes over a serial that has gone in the meantime.
    for (const Paid& paid : paid_) {
        serials.push_back(paid.serial);
    }
    for (long long serial : serials) {
        Deliver(serial);
    }
}

std::optional<StoreProduct> SimulatedStore::FindProduct(const std::string& productId) const {
    if (!initialized_) {
        return std::nullopt;
    }
    for (const StoreProduct& product : products_) {
        if (product.id == productId) {
            return product;
        }
    }
    return std::nullopt;
}

// Gives the listener an id to go by even for a product the store does not list, such as one passed
// to DeliverNow.
StoreProduct SimulatedStore::ProductOrBare(const std::string& productId) const {
    if (auto product = FindProduct(productId)) {
        return *product;
    }
    StoreProduct bare;
    bare.id = productId;
    return bare;
}

// Before Initialize has succeeded the call is dropped without an event; later refusals go to
// OnPurchaseFailed. The purchase in progress is checked first, so a second request gets
// ExistingPurchasePending whatever its product.
void SimulatedStore::InitiatePurchase(const std::string& productId) {
    if (!initialized_ || listener_ == nullptr) {
        return;
    }
    const StoreProduct product = ProductOrBare(productId);
    if (inProgress_) {
        listener_->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    if (!product.availableToPurchase) {
        listener_->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    const auto definition =
        std::find_if(definitions_.begin(), definitions_.end(),
                     [&](const ProductDefinition& d) { return d.id == productId; });
    const bool nonConsumable =
        definition != definitions_.end() && definition->kind == ProductKind::NonConsumable;
    // Only non-consumables are looked up in owned_; a consumable may be bought again.
    if (nonConsumable && std::find(owned_.begin(), owned_.end(), productId) != owned_.end()) {
        listener_->OnPurchaseFailed(product, PurchaseFailureReason::DuplicateTransaction);
        return;
    }
    Scene* top = engine_->Scenes().Top();
    if (top == nullptr) {
        listener_->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    inProgress_ = productId;
    panel_ = &top->Create<SimulatedStorePanel>(
        *this, product, SimulatedStoreTextsFor(options_.language), options_.askPlayer);
    panel_->Ask();
    // Answers for the player at once, but the delivery still waits for deliverySeconds.
    if (!options_.askPlayer) {
        Buy();
    }
}

bool SimulatedStore::IsAsking() const {
    return panel_ != nullptr && panel_->IsAsking();
}

void SimulatedStore::Buy() {
    if (!inProgress_ || panel_ == nullptr || !panel_->IsAsking()) {
        return;
    }
    const StoreProduct product = ProductOrBare(*inProgress_);
    if (failNext_) {
        const PurchaseFailureReason reason = *failNext_;
        failNext_.reset();
        // The purchase and panel are let go before the listener is told. Once detached, the
        // panel's OnDestroy no longer reaches PanelGone, which would report a second failure, and
        // the listener is free to start another purchase.
        inProgress_.reset();
        SimulatedStorePanel* panel = std::exchange(panel_, nullptr);
        panel->Detach();
        panel->GetScene().Destroy(*panel);
        listener_->OnPurchaseFailed(product, reason);
        return;
    }
    // Paid from here on: the ledger keeps it until the game confirms it.
    paid_.push_back(Paid{nextSerial_++, product.id, false});
    // Written before the wait, so a kill during the delay finds the purchase on disk. The first
    // purchase in a new ledger has serial 1 and leaves the lines "next 2" and "paid 1" with its
    // product id.
    WriteLedger();
    panel_->Complete(paid_.back().serial, options_.deliverySeconds);
}

// Ends the question with nothing paid and the ledger unchanged. Once Buy has recorded the purchase
// the panel no longer asks, and a cancel is ignored.
void SimulatedStore::Cancel() {
    if (!inProgress_ || panel_ == nullptr || !panel_->IsAsking()) {
        return;
    }
    const StoreProduct product = ProductOrBare(*inProgress_);
    inProgress_.reset();
    SimulatedStorePanel* panel = std::exchange(panel_, nullptr);
    panel->Detach();
    panel->GetScene().Destroy(*panel);
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
}

void SimulatedStore::PanelGone(SimulatedStorePanel& panel) {
    if (panel_ != &panel) {
        return;
    }
    // Cleared first, because the listener called below may start another purchase and with it a
    // new panel.
    panel_ = nullptr;
    if (panel.IsAsking()) {
        // The screen went away before an answer: nothing was paid.
        const StoreProduct product = ProductOrBare(*inProgress_);
        inProgress_.reset();
        if (listener_ != nullptr) {
            listener_->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        }
    } else if (panel.serial_ != 0) {
        // Paid, and its screen went away before the delivery: hand it over now.
        Deliver(panel.serial_);
    }
}

// Skips the question, the delay and the check for a purchase in progress. As in Buy, the ledger is
// written before the listener hears of it.
void SimulatedStore::DeliverNow(const std::string& productId) {
    paid_.push_back(Paid{nextSerial_++, productId, false});
    WriteLedger();
    Deliver(paid_.back().serial);
}

void SimulatedStore::Deliver(long long serial) {
    auto paid = std::find_if(paid_.begin(), paid_.end(),
                             [serial](const Paid& p) { return p.serial == serial; });
    if (paid == paid_.end() || listener_ == nullptr) {
        return;
    }
    paid->delivered = true;
    // Copied because the listener may call ConfirmPendingPurchase from inside ProcessPurchase,
    // which erases the entry that paid points at. inProgress_ is also freed before that call, so
    // the listener can start the next purchase.
    const std::string productId = paid->productId;
    if (inProgress_ == productId) {
        inProgress_.reset();
    }
    // Any answer other than Complete leaves the entry in the ledger until the game confirms it;
    // until then each successful Initialize hands it over again.
    if (listener_->ProcessPurchase(ProductOrBare(productId)) ==
        PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(productId);
    }
}

void SimulatedStore::ConfirmPendingPurchase(const std::string& productId) {
    // Takes the oldest delivered entry of this id: with serials 3 and 5 both delivered for one
    // product, the first call removes 3 and the next removes 5. A purchase not yet handed over
    // cannot be confirmed.
    auto paid = std::find_if(paid_.begin(), paid_.end(), [&](const Paid& p) {
        return p.productId == productId && p.delivered;
    });
    if (paid == paid_.end()) {
        return;
    }
    paid_.erase(paid);
    const auto definition =
        std::find_if(definitions_.begin(), definitions_.end(),
                     [&](const ProductDefinition& d) { return d.id == productId; });
    // The kind comes from the definitions given to Initialize, so an id missing there is not
    // recorded as owned. The single write below drops the paid line and adds the owned one
    // together, so no ledger on disk lacks both.
    if (definition != definitions_.end() && definition->kind == ProductKind::NonConsumable &&
        std::find(owned_.begin(), owned_.end(), productId) == owned_.end()) {
        owned_.push_back(productId);
    }
    WriteLedger();
}

void SimulatedStore::RestoreTransactions(std::function<void(bool)> finished) {
    if (!initialized_ || listener_ == nullptr || !options_.canRestore) {
        if (finished) {
            finished(false);
        }
        return;
    }
    // Walks a copy, because the listener may confirm a purchase and so change owned_. The answer
    // is not used, since restoring adds no paid entry that would need confirming.
    for (const std::string& productId : std::vector<std::string>(owned_)) {
        listener_->ProcessPurchase(ProductOrBare(productId));
    }
    if (finished) {
        finished(true);
    }
}

std::vector<std::string> SimulatedStore::Unconfirmed() const {
    std::vector<std::string> ids;
    for (const Paid& paid : paid_) {
        ids.push_back(paid.productId);
    }
    return ids;
}

void SimulatedStore::ReadLedger() {
    if (options_.ledgerFolder.empty()) {
        return;
    }
    // A FIFO or a link in its place is not read (nor waited on); the next write replaces it.
    constexpr std::uintmax_t kMaxLedgerBytes = 1u << 20;
    const auto file = options_.ledgerFolder / kLedgerFileName;
    std::string ledger;
    const safe_file::ReadResult read = safe_file::ReadRegularFile(file, kMaxLedgerBytes, ledger);
    if (read.outcome == safe_file::ReadOutcome::Refused) {
        log::Warning("simulated store: its ledger " + file.string() +
                     " cannot be read: " + safe_file::Reason(read.error));
    }
    // Each line is a word and its fields, split at white space, so a product id must contain none.
    // Unknown words and lines with missing fields are passed over. Paid entries come back with
    // delivered false and must be handed over again before they can be confirmed.
    std::istringstream in(ledger);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        if (word == "paid") {
            Paid paid;
            if (fields >> paid.serial >> paid.productId) {
                paid_.push_back(paid);
                // Keeps new serials above those read, whatever the order of the lines: "next 7"
                // and a "paid 9" line give 10.
                nextSerial_ = std::max(nextSerial_, paid.serial + 1);
            }
        } else if (word == "owned") {
            std::string productId;
            if (fields >> productId) {
                owned_.push_back(productId);
            }
        } else if (word == "next") {
            long long next = 0;
            if (fields >> next) {
                nextSerial_ = std::max(nextSerial_, next);
            }
        }
    }
}

void SimulatedStore::WriteLedger() const {
    if (options_.ledgerFolder.empty()) {
        return;
    }
    std::ostringstream text;
    // Saved apart from the paid lines so that a confirmed purchase's serial is not used again:
    // once serial 4 is struck off, "next 5" still stands.
    text << "next " << nextSerial_ << '\n';
    for (const Paid& paid : paid_) {
        text << "paid " << paid.serial << ' ' << paid.productId << '\n';
    }
    for (const std::string& productId : owned_) {
        text << "owned " << productId << '\n';
    }
    // A new file of its own renamed over the old one: a kill never leaves half a ledger, and a
    // link planted at either name is never written through.
    const auto file = options_.ledgerFolder / kLedgerFileName;
    const safe_file::WriteResult written =
        safe_file::ReplaceFile(file, text.str(), 0600, safe_file::Durability::Synced);
    if (!written.ok) {
        log::Warning("simulated store: cannot write its ledger (" + written.step + ": " +
                     safe_file::Reason(written.error) + ")");
    }
}

// The options not set here keep their defaults, so the player is asked and a delivery takes 1
// second. The engine receives both services, which keep a plain pointer back to it.
void InstallSimulatedServices(Engine& engine) {
    SimulatedStoreOptions store;
    store.language = engine.Device().systemLanguage;
    store.ledgerFolder = engine.Device().dataFolder;
    engine.SetStoreService(std::make_unique<SimulatedStore>(engine, store));
    SimulatedAdvertOptions adverts;
    adverts.language = engine.Device().systemLanguage;
    engine.SetAdvertService(std::make_unique<SimulatedAdverts>(engine, adverts));
}

}  // namespace bs
