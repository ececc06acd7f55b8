#include "store/store_managers.h"

#include "platform/scene.h"
#include "store/ad_manager.h"
#include "store/add_gem_manager.h"

namespace bs {

void CreateStoreManagers(Scene& scene, const StoreSettings& settings) {
    scene.Create<AddGemManager>(settings);
    scene.Create<AdManager>(settings);
}

}  // namespace bs
