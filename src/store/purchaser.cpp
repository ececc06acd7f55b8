/*
 * Takes a purchase from request to grant in two halves joined by static state. BuyItem and
 * RestorePurchases keep the caller's callback and ask the store, whose answers the listener puts
 * in the purchase lists or the single result slot. Update empties both on a later frame:
 * OnProcessPurchase grants, confirms and reports a paid product, and CallbackResult passes on the
 * rest. Marks in the save file keep a purchase delivered twice from being granted twice. Start has
 * to set the product ids first, since requests and deliveries are matched against them.
 */
#include "store/purchaser.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "run/game_manager.h"
#include "run/save_data_manager.h"
#include "run/save_store.h"

namespace bs {
namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The switches over enums here have no default label, so a compiler can warn when a new value has
// no case.
std::string_view TypeName(Purchaser::Type type) {
    switch (type) {
        case Purchaser::Type::Stone200:
            return "Stone200";
        case Purchaser::Type::Stone600:
            return "Stone600";
        case Purchaser::Type::Stone2000:
            return "Stone2000";
        case Purchaser::Type::AdDelete:
            return "AdDelete";
        case Purchaser::Type::None:
            break;
    }
    return "None";
}

std::string_view ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            break;
    }
    return "Unknown";
}

std::string_view InitFailureName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            break;
    }
    return "AppNotKnown";
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Joins the ids, whatever the name says: "a" and "b" give "a,b". An id must not contain a comma,
// because GrantedUnconfirmed splits there.
std::string SplitIds(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

}  // namespace

// The store's listener: lives as long as the process, as the store's initialisation does, and
// only records what the store says.
class Purchaser::Listener final : public StoreListener {
  public:
    void OnInitialized() override {
        log::Info("OnInitialized: PASS");
        // Update acts on this after it has granted the deliveries already listed.
        dropStaleMarks_ = true;
    }
    // Nothing is reported to a caller here. While the store stays uninitialized, BuyProductID
    // answers each request with PurchasingUnavailable.
    void OnInitializeFailed(InitializationFailureReason reason) override {
        log::Error("OnInitializeFailed InitializationFailureReason:" +
                   std::string(InitFailureName(reason)));
    }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        log::Info("ProcessPurchase: SUCCESS. Product: '" + product.id + "'");
        const Type type = GetTypeByProductId(product.id);
        // The two lists are read by the same index, so both get an entry each time. An unknown
        // product is listed as well, so that Update can confirm it and report the failure.
        listPurchasedType.push_back(type);
        listPurchasedProductId.push_back(product.id);
        log::Info("ProcessPurchase: type = " + std::string(TypeName(type)));
        if (type == Type::None) {
            log::Error("ProcessPurchase: FAIL. Unrecognized product: '" + product.id + "'");
        }
        // Pending until granted and saved: a kill before the next frame's grant must not lose
        // a paid purchase, so the store hears of it only after the save (ConfirmToStore).
        return PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        log::Info("OnPurchaseFailed: FAIL. Product: '" + product.id +
                  "', PurchaseFailureReason: " + std::string(ReasonName(reason)));
        ReportNextFrame({GetTypeByProductId(product.id), false, reason});
    }
};

// Defined outside the class because ResultPurchase's default member initializers cannot be used
// until Purchaser is complete.
Purchaser::ResultPurchase Purchaser::resultPurchaseCancel;

// A local static is built on the first call and outlives each Purchaser, so a reference held by
// the store stays valid when the scene's Purchaser goes.
Purchaser::Listener& Purchaser::StoreListenerInstance() {
    static Listener listener;
    return listener;
}

Purchaser::Purchaser(std::string applicationId) : applicationId_(std::move(applicationId)) {}

// The product ids are left in place, as Start writes them anew.
void Purchaser::ResetStaticState() {
    listPurchasedType.clear();
    listPurchasedProductId.clear();
    resultPurchaseCancel = ResultPurchase();
    isPurchaseCanceled = false;
    dropStaleMarks_ = false;
}

StoreService* Purchaser::Store() const {
    return GetEngine().Store();
}

// With the prefix "my.game" the first id is "my.game.stone200". The ids come before
// InitializePurchasing, which registers them. A later Purchaser may find the store initialized
// already and then skips that step.
void Purchaser::Start() {
    const std::string prefix =
        applicationId_.empty() ? GetEngine().Device().identifier : applicationId_;
    productIdStone200 = prefix + ".stone200";
    productIdStone600 = prefix + ".stone600";
    productIdStone2000 = prefix + ".stone2000";
    productIdAdDelete = prefix + ".addelete";
    if (!IsInitialized()) {
        InitializePurchasing();
    }
    // Drops a result left over from before this start. The purchase lists are kept, since they
    // hold deliveries still to be granted.
    isPurchaseCanceled = false;
}

void Purchaser::InitializePurchasing() {
    StoreService* store = Store();
    if (store == nullptr || store->IsInitialized()) {
        return;
    }
    // Consumable products can be bought again and again; ad removal is bought once and kept.
    store->Initialize({{productIdStone200, ProductKind::Consumable},
                       {productIdStone600, ProductKind::Consumable},
                       {productIdStone2000, ProductKind::Consumable},
                       {productIdAdDelete, ProductKind::NonConsumable}},
                      StoreListenerInstance());
}

bool Purchaser::IsInitialized() const {
    const StoreService* store = Store();
    return store != nullptr && store->IsInitialized();
}

// The callback is replaced before the type is looked at. Type::None then returns with no result,
// so a caller waiting for an answer must name a product.
void Purchaser::BuyItem(Type type, OnCallbackPurchase callback) {
    log::Info(std::string("BuyItem: callbackPurchase is null = ") + TrueFalse(!callbackPurchase) +
              ", callback is null = " + TrueFalse(!callback));
    callbackPurchase = std::move(callback);
    if (type == Type::None) {
        return;
    }
    BuyProductID(ProductIdOf(type));
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        log::Info("BuyProductID FAIL. Not initialized.");
        // The gem window waits for a result to release its lock: it gets one.
        ReportNextFrame(
            {GetTypeByProductId(productId), false, PurchaseFailureReason::PurchasingUnavailable});
        return;
    }
    // The store pointer needs no check of its own here, because IsInitialized is false without a
    // store.
    const std::optional<StoreProduct> product = Store()->FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        ReportNextFrame(
            {GetTypeByProductId(productId), false, PurchaseFailureReason::ProductUnavailable});
        return;
    }
    log::Info("Purchasing product asychronously: '" + product->id + "'");
    // The answer comes through the listener, either as ProcessPurchase or as OnPurchaseFailed.
    Store()->InitiatePurchase(product->id);
}

// A restore that cannot start is answered with Type::None and failure, so the caller's lock is
// released in this case too.
void Purchaser::RestorePurchases(OnCallbackPurchase callback) {
    log::Info(std::string("RestorePurchases: callbackPurchase is null = ") +
              TrueFalse(!callbackPurchase) + ", callback is null = " + TrueFalse(!callback));
    callbackPurchase = std::move(callback);
    if (!IsInitialized()) {
        log::Info("RestorePurchases FAIL. Not initialized.");
        ReportNextFrame({Type::None, false, PurchaseFailureReason::Unknown});
        return;
    }
    StoreService* store = Store();
    if (!store->CanRestoreTransactions()) {
        log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " +
                  store->PlatformName());
        ReportNextFrame({Type::None, false, PurchaseFailureReason::Unknown});
        return;
    }
    log::Info("RestorePurchases started ...");
    // The handler captures nothing and records through a static method, so it does not depend on
    // this Purchaser still being alive.
    store->RestoreTransactions([](bool result) {
        log::Info(std::string("RestorePurchases continuing: ") + TrueFalse(result) +
                  ". If no further messages, no purchases available to restore.");
        ReportNextFrame({Type::None, result, PurchaseFailureReason::Unknown});
    });
}

// There is one slot, so a second result before the next Update replaces the first. Despite the
// names, a successful restore passes through it as well.
void Purchaser::ReportNextFrame(ResultPurchase result) {
    resultPurchaseCancel = result;
    isPurchaseCanceled = true;
}

Purchaser::Type Purchaser::GetTypeByProductId(std::string_view productId) {
    for (Type type : {Type::Stone200, Type::Stone600, Type::Stone2000, Type::AdDelete}) {
        const std::string& id = ProductIdOf(type);
        // The ids are empty until Start has run; without the first test an empty product id would
        // then match Stone200.
        if (!id.empty() && id == productId) {
            return type;
        }
    }
    return Type::None;
}

const std::string& Purchaser::ProductIdOf(Type type) {
    // Gives Type::None an empty string that lasts, since the method returns a reference.
    static const std::string none;
    switch (type) {
        case Type::Stone200:
            return productIdStone200;
        case Type::Stone600:
            return productIdStone600;
        case Type::Stone2000:
            return productIdStone2000;
        case Type::AdDelete:
            return productIdAdDelete;
        case Type::None:
            break;
    }
    return none;
}

std::optional<StoreProduct> Purchaser::GetProduct(Type type) const {
    if (!IsInitialized() || type == Type::None) {
        return std::nullopt;
    }
    return Store()->FindProduct(ProductIdOf(type));
}

// "200 Gems (My Game)" becomes "200 Gems". With no " (" in the title, find returns npos and the
// whole title is kept. An empty result tells the gem window to leave its label alone.
std::string Purchaser::GetProductName(Type type) const {
    const std::optional<StoreProduct> product = GetProduct(type);
    if (!product) {
        return {};
    }
    // The store appends the application's name in parentheses.
    const std::string& title = product->localizedTitle;
    return title.substr(0, title.find(" ("));
}

std::string Purchaser::GetProductPrice(Type type) const {
    const std::optional<StoreProduct> product = GetProduct(type);
    if (!product) {
        return {};
    }
    std::string price = product->localizedPrice;
    // The two signs differ in byte length in UTF-8, two against three, so the text grows: "¥120"
    // becomes "￥120".
    ReplaceAll(price, "¥", "￥");
    return price;
}

// Returns a key, not a text, so the caller looks it up in the language in use when the result is
// shown.
StringKey Purchaser::GetErrorMessage(PurchaseFailureReason failureReason) {
    switch (failureReason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return StringKey::P_ERROR_PURCHASING_UNAVAILABLE;
        case PurchaseFailureReason::ExistingPurchasePending:
            return StringKey::P_ERROR_EXISTING_PURCHASE_PENDING;
        case PurchaseFailureReason::ProductUnavailable:
            return StringKey::P_ERROR_PRODUCT_UNAVAILABLE;
        case PurchaseFailureReason::SignatureInvalid:
            return StringKey::P_ERROR_SIGNATURE_INVALID;
        case PurchaseFailureReason::UserCancelled:
            return StringKey::P_ERROR_PURCHASE_CANCEL;
        case PurchaseFailureReason::PaymentDeclined:
            return StringKey::P_ERROR_PAYMENT_DECLINED;
        case PurchaseFailureReason::DuplicateTransaction:
            return StringKey::P_ERROR_DUPLICATE_TRANSACTION;
        case PurchaseFailureReason::Unknown:
            break;
    }
    return StringKey::P_ERROR_UNKNOWN;
}

// The kept callback is not cleared after use, so a purchase delivered later without a new request
// is reported to it as well.
void Purchaser::CallbackResult(Type type, bool isSuccess, PurchaseFailureReason failureReason) {
    if (!callbackPurchase) {
        log::Info("CallbackResultExec: callbackPurchase is null");
        return;
    }
    // A copy: the callback may start the next request, which replaces the kept one.
    OnCallbackPurchase callback = callbackPurchase;
    callback(type, isSuccess, failureReason);
}

void Purchaser::Update(double) {
    // Granting needs the run's state; a delivery that comes before it waits.
    if (GameManager::Inst() == nullptr) {
        return;
    }
    if (!listPurchasedType.empty()) {
        // Taking the lists out leaves the static ones empty while callbacks run, so a delivery
        // that arrives meanwhile waits for the next Update and does not disturb this loop.
        const std::vector<Type> types = std::exchange(listPurchasedType, {});
        const std::vector<std::string> ids = std::exchange(listPurchasedProductId, {});
        for (std::size_t i = 0; i < types.size(); ++i) {
            OnProcessPurchase(types[i], i < ids.size() ? ids[i] : ProductIdOf(types[i]));
            log::Info("Update: purchasedType = " + std::string(TypeName(types[i])));
        }
    }
    if (dropStaleMarks_) {
        dropStaleMarks_ = false;
        // This has to follow the grants above. If the marks went first, a purchase delivered again
        // after a kill would no longer be recognised and would be granted a second time.
        if (!GrantedUnconfirmed().empty()) {
            SetGrantedUnconfirmed({});
            SaveDataManager::Flush();
        }
    }
    if (isPurchaseCanceled) {
        // Cleared before the call, because the callback may start a request that fails at once and
        // sets it again; clearing it afterwards would lose that result.
        isPurchaseCanceled = false;
        CallbackResult(resultPurchaseCancel.type, resultPurchaseCancel.isSuccess,
                       resultPurchaseCancel.failureReason);
    }
}

// For a new Stone200 the steps are: store the mark, add 200 gems, confirm, remove the mark, flush,
// report. A kill after the grant is saved leaves the mark behind, and the next delivery of that id
// takes the first branch.
void Purchaser::OnProcessPurchase(Type type, const std::string& productId) {
    log::Info("OnProcessPurchase: type = " + std::string(TypeName(type)));
    std::vector<std::string> marks = GrantedUnconfirmed();
    if (auto mark = std::find(marks.begin(), marks.end(), productId); mark != marks.end()) {
        // Granted and saved before a kill took the confirmation away: confirm, grant nothing.
        log::Info("OnProcessPurchase: already granted, confirming: '" + productId + "'");
        ConfirmToStore(productId);
        marks.erase(mark);
        SetGrantedUnconfirmed(marks);
        SaveDataManager::Flush();
        return;
    }
    if (type == Type::None) {
        // An unknown product has nothing to grant. It is confirmed all the same, so the store need
        // not hand it over again, and reported as a failure.
        ConfirmToStore(productId);
        CallbackResult(Type::None, false, PurchaseFailureReason::Unknown);
        return;
    }
    // The mark goes to disk in the same flush as the grant.
    marks.push_back(productId);
    SetGrantedUnconfirmed(marks);
    switch (type) {
        case Type::Stone200:
            AddCrystal(200);
            break;
        case Type::Stone600:
            AddCrystal(600);
            break;
        case Type::Stone2000:
            AddCrystal(2000);
            break;
        case Type::AdDelete:
            DeleteAd();
            break;
        case Type::None:
            break;
    }
    // The mark is removed after the confirmation. In the other order, a kill between the two could
    // leave a granted purchase that is unconfirmed and unmarked.
    ConfirmToStore(productId);
    // The new id was added at the end, so this removes that one and keeps older marks.
    marks.pop_back();
    SetGrantedUnconfirmed(marks);
    SaveDataManager::Flush();
    CallbackResult(type, true, PurchaseFailureReason::Unknown);
}

// Update has already checked that a GameManager exists. The gem limit is tested in the gem window
// before the purchase, not here.
void Purchaser::AddCrystal(int n) {
    log::Info("AddCrystal:" + std::to_string(n));
    if (GameManager* game = GameManager::Inst()) {
        game->AddGem(n, true);
    }
}

// The flag takes effect in this run, where AddGemManager::Initialize reads it right after the
// grant; the key puts the same fact in the save.
void Purchaser::DeleteAd() {
    log::Info("DeleteAd");
    if (GameManager* game = GameManager::Inst()) {
        game->isDeleteAds = true;
    }
    SaveDataManager::SetKeyBool(SaveKey::IsDeleteAds, true);
    SaveDataManager::Flush();
}

void Purchaser::ConfirmToStore(const std::string& productId) {
    if (StoreService* store = Store()) {
        store->ConfirmPendingPurchase(productId);
    }
}

std::vector<std::string> Purchaser::GrantedUnconfirmed() {
    std::vector<std::string> ids;
    const std::string text = SaveStore().ReadText(kGrantedUnconfirmedKey, "");
    std::size_t start = 0;
    while (start < text.size()) {
        // With no further comma, find returns npos and the minimum turns it into the end of the
        // text. Empty pieces are skipped: "a,,b" yields "a" and "b".
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (end > start) {
            ids.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return ids;
}

// Writes the whole list each time, and removes the entry when the list is empty. It does not
// flush; the callers do that, directly or with the grant.
void Purchaser::SetGrantedUnconfirmed(const std::vector<std::string>& ids) {
    if (ids.empty()) {
        SaveStore().RemoveEntry(kGrantedUnconfirmedKey);
    } else {
        SaveStore().PutText(kGrantedUnconfirmedKey, SplitIds(ids));
    }
}

}  // namespace bs
