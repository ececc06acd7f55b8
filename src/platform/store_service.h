#pragma once
// The store that sells the game's products (gem packs, the removal of adverts). The game asks it
// to start with a product list, to start a purchase, to confirm a delivered purchase and (where
// the store can) to restore earlier purchases; the store answers through its listener. Results
// from outside are recorded by the listener and handed to the game on the next frame.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bs {

enum class ProductKind { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;  // the application identifier followed by the product's suffix
    ProductKind kind = ProductKind::Consumable;
};

struct StoreProduct {
    std::string id;
    std::string localizedTitle;  // may end in " (<application name>)"
    std::string localizedPrice;  // as the store formats it, currency sign included
    bool availableToPurchase = false;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

// Whether the game has granted a purchase (Complete) or the store must deliver it again later.
enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class StoreService {
  public:
    virtual ~StoreService() = default;
    virtual void Initialize(const std::vector<ProductDefinition>& products,
                            StoreListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The store's view of a product; none before initialisation or for an unknown id.
    virtual std::optional<StoreProduct> FindProduct(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // A purchase the listener left Pending is granted now.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
    // Only some stores restore earlier non-consumable purchases.
    virtual bool CanRestoreTransactions() const = 0;
    virtual void RestoreTransactions(std::function<void(bool)> finished) = 0;
    // The platform's name, for the log line when restoring is not supported.
    virtual std::string PlatformName() const = 0;
};

}  // namespace bs
