#pragma once
// The game's side of the store: registers the four products, starts purchases, takes the
// store's answers, grants what was bought and reports the outcome through a callback.
//
// The store's listener calls only record (a static pending list, a static failed result);
// granting, saving and reporting happen in the per-frame step, never inside the store's call.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/store_service.h"
#include "run/save_key.h"
#include "shell/string_key.h"

namespace bs {

class Purchaser : public Behaviour {
  public:
    enum class Type { None = 0, Stone200 = 1, Stone600 = 2, Stone2000 = 3, AdDelete = 4 };

    struct ResultPurchase {
        Type type = Type::None;
        bool isSuccess = false;
        PurchaseFailureReason failureReason = PurchaseFailureReason::Unknown;
    };

    using OnCallbackPurchase =
        std::function<void(Type typeSelect, bool isSuccess, PurchaseFailureReason failureReason)>;

    // The save-file key of purchases granted but not yet confirmed to the store: a purchase the
    // store hands over again after a kill between the grant and the confirmation is confirmed
    // without a second grant.
    static constexpr std::string_view kGrantedUnconfirmedKey = kPurchaserGrantedUnconfirmedKey;

    // `applicationId`: the prefix of the four product ids (empty: the device's identifier).
    explicit Purchaser(std::string applicationId = {});

    void InitializePurchasing();
    bool IsInitialized() const;
    void BuyItem(Type type, OnCallbackPurchase callback);
    void BuyProductID(const std::string& productId);
    void RestorePurchases(OnCallbackPurchase callback);

    static Type GetTypeByProductId(std::string_view productId);
    static const std::string& ProductIdOf(Type type);
    // The store's product, title (cut before " (") and price ("¥" made "￥"); empty when unknown.
    std::optional<StoreProduct> GetProduct(Type type) const;
    std::string GetProductName(Type type) const;
    std::string GetProductPrice(Type type) const;
    static StringKey GetErrorMessage(PurchaseFailureReason failureReason);

    void CallbackResult(Type type, bool isSuccess, PurchaseFailureReason failureReason);

    // Grants one confirmed purchase (the per-frame step calls it for each).
    void OnProcessPurchase(Type type, const std::string& productId);
    void AddCrystal(int n);
    void DeleteAd();

    static inline std::string productIdStone200;
    static inline std::string productIdStone600;
    static inline std::string productIdStone2000;
    static inline std::string productIdAdDelete;

    // Purchases confirmed by the store and not yet granted (with the ids the store gave).
    static inline std::vector<Type> listPurchasedType;
    static inline std::vector<std::string> listPurchasedProductId;
    static ResultPurchase resultPurchaseCancel;
    static inline bool isPurchaseCanceled = false;

    // Forgets the static state, as a new process would start (tests).
    static void ResetStaticState();

    float intervalDebugDelayPurchase = 2.0f;

  protected:
    void Start() override;
    void Update(double deltaSeconds) override;

  private:
    class Listener;
    static Listener& StoreListenerInstance();
    StoreService* Store() const;
    // Reports a request that ended before reaching the store, on the next frame like any other.
    static void ReportNextFrame(ResultPurchase result);
    void ConfirmToStore(const std::string& productId);
    static std::vector<std::string> GrantedUnconfirmed();
    static void SetGrantedUnconfirmed(const std::vector<std::string>& ids);

    std::string applicationId_;
    OnCallbackPurchase callbackPurchase;
    // Set when the store has initialized: once that frame's deliveries are granted, a mark no
    // delivery matched is stale (its confirmation reached the store) and is dropped.
    static inline bool dropStaleMarks_ = false;
};

}  // namespace bs
