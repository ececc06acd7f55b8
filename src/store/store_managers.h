#pragma once
// The store's managers in the main scene: the gem window (with its purchaser and lock) and the
// advert manager.

#include "store/store_settings.h"

namespace bs {

class Scene;

void CreateStoreManagers(Scene& scene, const StoreSettings& settings = ShippedStoreSettings());

}  // namespace bs
