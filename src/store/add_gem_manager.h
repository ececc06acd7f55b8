#pragma once
// The gem window: one button per product, labelled with the store's names and prices, the
// description, and the handling of each purchase's result on the purchase lock. Every place
// that runs short of gems opens it with Show().

#include <memory>
#include <string>

#include "platform/state_report.h"
#include "platform/ui/element.h"
#include "run/singleton.h"
#include "store/lock_screen_for_purchase.h"
#include "store/purchaser.h"
#include "store/store_settings.h"

namespace bs {

class AddGemManager : public Singleton<AddGemManager>, public StateReporter {
  public:
    explicit AddGemManager(StoreSettings settings = ShippedStoreSettings());

    void Show();
    // The product labels, the close label, the description and the ad-removal button's state.
    void Initialize();
    // The label becomes ADDGEM_FMT_ITEM of the store's name and price, when the store names it.
    void SetButtonText(ui::Button& label, Purchaser::Type type);
    // True (with the dialog ERROR_ENOUGH_STONE) when n more gems would reach 10000.
    bool IsCheckOverGem(int n);

    void OnClickAddGem100();
    void OnClickAddGem300();
    void OnClickAddGem1000();
    void OnClickDeleteAds();
    void OnClickRestore();
    void OnClickClose();

    void StartPurchase(Purchaser::Type type, bool isRestore);
    void CallbackPurcaseResult(Purchaser::Type type, bool isSuccess,
                               PurchaseFailureReason failureReason);
    void EnableLockWindow(bool enable);

    bool IsShown() const { return panelAddGem->active; }
    void ReportState(StateBlock& block) const override;

    std::shared_ptr<ui::Panel> panelAddGem;
    std::shared_ptr<ui::Button> buttonStone200;
    std::shared_ptr<ui::Button> buttonStone600;
    std::shared_ptr<ui::Button> buttonStone2000;
    std::shared_ptr<ui::Button> buttonDeleteAds;
    std::shared_ptr<ui::Button> buttonRestore;
    std::shared_ptr<ui::Button> buttonClose;
    std::shared_ptr<ui::Text> textInfo;
    Purchaser* purchaser = nullptr;
    LockScreenForPurchase* lockScreenForPurchase = nullptr;
    float delayPurchase;
    bool isLockButton = false;

  protected:
    void SingletonAwake() override;
    void OnDestroy() override;

  private:
    void Build();
    Routine ErAskStore(Purchaser::Type type, bool isRestore);

    StoreSettings settings_;
};

}  // namespace bs
