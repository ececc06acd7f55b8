#include "character/moral.h"

#include <algorithm>

#include "run/save_data_manager.h"

namespace bs {

void Moral::Init() {
    currentMoral = SaveDataManager::GetKeyValue(SaveKey::PlayerMoral, defaultMoral);
}

void Moral::PlusMoral(int value) {
    currentMoral = std::min(maxMoral, currentMoral + value);
}

void Moral::ReduceMoral(int value) {
    currentMoral = std::max(minMoral, currentMoral - value);
}

}  // namespace bs
