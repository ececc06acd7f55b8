#pragma once
// A small main scene with the store's managers, the simulated store and adverts, over a data
// folder that outlives the world: destroying a world without a flush is a kill, and a new world
// on the same folder is the next start (the store's ledger and the save are read afresh).

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/simulated_adverts.h"
#include "platform/simulated_store.h"
#include "run/main_world.h"
#include "run/save_store.h"
#include "store/ad_manager.h"
#include "store/add_gem_manager.h"
#include "store/purchaser.h"
#include "store/review_manager.h"
#include "store/store_managers.h"

namespace bs::test {

inline constexpr const char* kStoreStrings =
    "Enum,Jp,En,Ch,Fr,Pr,Ko\n"
    "SELECT_YES,はい,Yes,是,Oui,Sim,네\n"
    "SELECT_NO,いいえ,No,否,Non,Não,아니요\n"
    "SELECT_CLOSE,閉じる,Close,关闭,Fermer,Fechar,닫기\n"
    "P_ERROR_PURCHASE_CANCEL,取消,Cancelled.,取消,Annulé.,Cancelada.,취소\n"
    "P_ERROR_SIGNATURE_INVALID,署名,Not verified.,验证,Non vérifié.,Não verificada.,검증\n"
    "P_ERROR_DUPLICATE_TRANSACTION,重複,Already processed.,重复,Déjà traité.,Já processada.,중복\n"
    "P_ERROR_EXISTING_PURCHASE_PENDING,処理中,Another in progress.,处理,En cours.,Em curso.,처리\n"
    "P_ERROR_PAYMENT_DECLINED,拒否,Declined.,拒绝,Refusé.,Recusado.,거절\n"
    "P_ERROR_PRODUCT_UNAVAILABLE,商品,Not available.,商品,Indisponible.,Indisponível.,상품\n"
    "P_ERROR_PURCHASING_UNAVAILABLE,端末,No purchases here.,设备,Pas d'achat.,Sem compras.,단말\n"
    "P_ERROR_UNKNOWN,不明,Unknown failure.,未知,Échec inconnu.,Falha desconhecida.,알수없음\n"
    "P_THANKS_PURCHASE,感謝,Thank you!,感谢,Merci !,Obrigado!,감사\n"
    "P_DESC_PURCHASING,待て,Please wait,请等,Patientez,Aguarde,대기\n"
    "P_PURCHASING,購入中,Purchasing,购买中,Achat,Comprando,구매중\n"
    "P_BUTTON_QUIT,閉じる,Quit,关闭,Quitter,Sair,닫기\n"
    "ADDGEM_INFO,説明,Gems stay.,说明,Gemmes.,Gemas.,설명\n"
    "ADDGEM_FMT_ITEM,{0}（{1}）,{0} ({1}),{0}（{1}）,{0} ({1}),{0} ({1}),{0} ({1})\n"
    "ADDGEM_BUTTON_CLOSE,閉じる,Close,关闭,Fermer,Fechar,닫기\n"
    "ADDGEM_BUTTON_RESTORE,復元,Restore,恢复,Restaurer,Restaurar,복원\n"
    "ERROR_ENOUGH_STONE,上限,At most 9999 gems.,上限,Au plus 9999.,No máximo 9999.,상한\n"
    "REVIEW_TEXT,評価,Review us?,评价,Un avis ?,Avaliar?,평가\n";

inline StoreSettings TestStoreSettings() {
    StoreSettings settings;
    settings.applicationId = "net.bloodspire.store";
    settings.storePageUrl = "https://store.example/app?id=";
    settings.isTest = true;
    settings.testRewardAdIdAndroid = "test-rewarded";
    settings.testInterstitialAdIdAndroid = "test-interstitial";
    settings.testDeviceIds = {"device-a", "device-b", "device-c"};
    return settings;
}

struct StoreWorldOptions {
    SimulatedStoreOptions store;
    SimulatedAdvertOptions adverts;
    StoreSettings settings = TestStoreSettings();
    std::string language = "en";
    // Before the main scene is created: a save of this world's start (gems, ad removal...).
    std::function<void(PrefsFile&)> beforeStart;
    // A fresh save owes the battle tutorial, which saves nothing until it is played or
    // declined; these worlds start as if it had been.
    bool battleTutorialOwed = false;
};

inline StoreWorldOptions DefaultStoreWorldOptions() {
    StoreWorldOptions options;
    options.store.askPlayer = false;
    options.store.deliverySeconds = 1.0;
    options.adverts.loadSeconds = 0.5;
    options.adverts.playSeconds = 2.0;
    return options;
}

class StoreWorld {
  public:
    explicit StoreWorld(const std::filesystem::path& folder,
                        StoreWorldOptions options = DefaultStoreWorldOptions())
        : backend_(std::make_unique<HeadlessBackend>()) {
        // A new process: nothing static survives from the last one.
        Purchaser::ResetStaticState();
        AdManager::ResetStaticState();
        ReviewManager::openUrl = [this](std::string_view url) { opened.emplace_back(url); };
        DeviceInfo device;
        device.versionText = "test";
        device.identifier = "net.bloodspire.device";
        device.systemLanguage = options.language;
        device.deviceId = "0123456789abcdef0123456789abcdef";
        device.dataFolder = folder;
        device.contentFolder = BLOODSPIRE_CONTENT_DIR;
        device.assetFolder = BLOODSPIRE_ASSET_DIR;
        OpenSaveStore(folder, PrefsFile::Durability::Unsynced);
        if (options.beforeStart) {
            options.beforeStart(SaveStore());
            SaveStore().Flush();
        }
        if (!options.battleTutorialOwed) {
            SaveDataManager::SetKeyBool(SaveKey::IsNewBattleTutorial, false);
        }
        engine_ = std::make_unique<Engine>(device, *backend_, std::make_unique<VirtualClock>());
        options.store.ledgerFolder = folder;
        auto store = std::make_unique<SimulatedStore>(*engine_, options.store);
        store_ = store.get();
        engine_->SetStoreService(std::move(store));
        auto adverts = std::make_unique<SimulatedAdverts>(*engine_, options.adverts);
        adverts_ = adverts.get();
        engine_->SetAdvertService(std::move(adverts));
        MainSceneSettings main = TinySettings();
        (*main.csvTables)["Entity_StringData"] = kStoreStrings;
        main.storeSettings = options.settings;
        engine_->Scenes().Register("Main", [main](Scene& scene) { BuildMainScene(scene, main); });
        engine_->Scenes().Load("Main");
        engine_->Scenes().ApplyRequests();
        Frames(1);
    }
    // Ends as a kill does: whatever was not flushed is lost.
    ~StoreWorld() {
        engine_.reset();
        CloseSaveStore();
        ReviewManager::openUrl = nullptr;
    }

    Engine& engine() { return *engine_; }
    SimulatedStore& store() { return *store_; }
    SimulatedAdverts& adverts() { return *adverts_; }
    GameManager& game() { return *GameManager::Inst(); }
    AddGemManager& gems() { return *AddGemManager::Inst(); }
    AdManager& ads() { return *AdManager::Inst(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_->Frame();
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Frames until the condition holds, at most `limit`; false when it never does.
    template <class F>
    bool FramesUntil(F&& condition, int limit = 1200) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (condition()) {
                return true;
            }
            engine_->Frame();
        }
        return false;
    }
    // The gems as the save file on disk holds them.
    static int SavedGems(const std::filesystem::path& folder) {
        PrefsFile file(folder, PrefsFile::Durability::Unsynced);
        return file.ReadInt("CurrentGem", -1);
    }

    std::vector<std::string> opened;  // addresses the review prompt opened

  private:
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Engine> engine_;
    SimulatedStore* store_ = nullptr;
    SimulatedAdverts* adverts_ = nullptr;
};

}  // namespace bs::test
