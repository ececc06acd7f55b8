/*
 * Resolves the application identifier, publishes the review page address built from it, and
 * creates the gem and advert managers with the same settings.
 */
#include "store/store_managers.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "store/ad_manager.h"
#include "store/add_gem_manager.h"
#include "store/review_manager.h"

namespace bs {

void CreateStoreManagers(Scene& scene, const StoreSettings& settings) {
    const std::string applicationId = settings.applicationId.empty()
                                          ? scene.GetEngine().Device().identifier
                                          : settings.applicationId;
    // Joined without a separator, so the setting must end exactly where the identifier starts.
    ReviewManager::storePageAddress = settings.storePageUrl + applicationId;
    scene.Create<AddGemManager>(settings);
    scene.Create<AdManager>(settings);
}

}  // namespace bs
