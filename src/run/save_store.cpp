#include "run/save_store.h"

#include <memory>
#include <stdexcept>

namespace bs {
namespace {

std::unique_ptr<PrefsFile>& Store() {
    static std::unique_ptr<PrefsFile> store;
    return store;
}

}  // namespace

void OpenSaveStore(const std::filesystem::path& dataFolder, PrefsFile::Durability durability) {
    Store() = std::make_unique<PrefsFile>(dataFolder, durability);
}

void CloseSaveStore() {
    Store().reset();
}

bool IsSaveStoreOpen() {
    return Store() != nullptr;
}

PrefsFile& SaveStore() {
    if (!Store()) {
        throw std::logic_error("the save store is used before it was opened");
    }
    return *Store();
}

}  // namespace bs
