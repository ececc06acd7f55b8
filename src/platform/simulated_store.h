#pragma once
// The store of the desktop build: a stand-in for a real purchasing service that sells the
// game's four products without any money. In play it asks the player on a panel of its own
// ("simulated store", Buy or Cancel) and delivers a bought product after a short virtual delay.
// Like a real store it keeps every paid purchase until the game confirms it, in a ledger file
// beside the save, so a purchase cut off by a kill is delivered again at the next start.
//
// Tests drive it without the panel and can make it refuse a purchase for any reason.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store_service.h"

namespace bs {

class Engine;
class SimulatedStorePanel;

struct SimulatedStoreOptions {
    // Show the Buy/Cancel panel; false answers Buy at once (tests).
    bool askPlayer = true;
    // Virtual seconds between the Buy press and the delivery.
    double deliverySeconds = 1.0;
    // Whether earlier non-consumable purchases can be restored.
    bool canRestore = true;
    // The language of the store's own texts and product titles (the device's).
    std::string language = "en";
    // Where the ledger of paid purchases lives; empty keeps it in memory only.
    std::filesystem::path ledgerFolder;
};

class SimulatedStore final : public StoreService {
  public:
    static constexpr const char* kLedgerFileName = "simulated_store.ledger";

    SimulatedStore(Engine& engine, SimulatedStoreOptions options);
    ~SimulatedStore() override;

    // StoreService.
    void Initialize(const std::vector<ProductDefinition>& products,
                    StoreListener& listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<StoreProduct> FindProduct(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    bool CanRestoreTransactions() const override { return options_.canRestore; }
    void RestoreTransactions(std::function<void(bool)> finished) override;
    std::string PlatformName() const override { return "SimulatedStore"; }

    // --- Controls for tests ---
    // The next purchase is refused with this reason once the player has answered Buy.
    void FailNextPurchase(PurchaseFailureReason reason) { failNext_ = reason; }
    // The next Initialize fails with this reason.
    void FailInitialization(InitializationFailureReason reason) { failInit_ = reason; }
    // Delivers a paid purchase of any id at once, as a store may for a product the game does not
    // know; it waits in the ledger like any other.
    void DeliverNow(const std::string& productId);
    // Paid purchases the game has not confirmed yet, in the order they were paid.
    std::vector<std::string> Unconfirmed() const;
    // Non-consumables bought for good.
    std::vector<std::string> Owned() const { return owned_; }
    // The purchase waiting for the player's answer, if any.
    bool IsAsking() const;
    // The answers of the panel.
    void Buy();
    void Cancel();

  private:
    friend class SimulatedStorePanel;
    struct Paid {
        long long serial = 0;
        std::string productId;
        bool delivered = false;  // handed to the listener in this process
    };

    StoreProduct ProductOrBare(const std::string& productId) const;
    void Deliver(long long serial);
    void PanelGone(SimulatedStorePanel& panel);
    void ReadLedger();
    void WriteLedger() const;

    Engine* engine_;
    SimulatedStoreOptions options_;
    StoreListener* listener_ = nullptr;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::vector<ProductDefinition> definitions_;
    std::vector<Paid> paid_;
    std::vector<std::string> owned_;
    long long nextSerial_ = 1;
    std::optional<PurchaseFailureReason> failNext_;
    std::optional<InitializationFailureReason> failInit_;
    // The purchase in progress: asked, or paid and waiting for its delivery.
    std::optional<std::string> inProgress_;
    SimulatedStorePanel* panel_ = nullptr;
};

// Installs the simulated store and adverts of the desktop build into the engine: the store's
// ledger beside the save, texts in the device's language, the panels shown to the player.
void InstallSimulatedServices(Engine& engine);

}  // namespace bs
