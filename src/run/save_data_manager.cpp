/*
 * Each typed operation turns its SaveKey into the stored text with SaveKeyName and hands it to the
 * save store. Puts by SaveKey also pass the key's number as a slot, while reads go by text alone
 * and pass on the caller's default. Flush then writes the store to disk.
 */
#include "run/save_data_manager.h"

#include "run/save_codec.h"
#include "run/save_store.h"

namespace bs {
namespace {

// A save point puts every key of the game: each key's entry is found again by its number.
std::size_t Slot(SaveKey key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

void SaveDataManager::SetKeyBool(SaveKey key, bool flag) {
    SaveStore().PutBool(SaveKeyName(key), flag, Slot(key));
}

void SaveDataManager::SetKeyValue(SaveKey key, int value) {
    SaveStore().PutInt(SaveKeyName(key), value, Slot(key));
}

void SaveDataManager::SetKeyValue(SaveKey key, float value) {
    SaveStore().PutFloat(SaveKeyName(key), value, Slot(key));
}

// A free text has no SaveKey number, so no slot goes with it.
void SaveDataManager::SetKeyValue(std::string_view key, int value) {
    SaveStore().PutInt(key, value);
}

void SaveDataManager::SetKeyString(SaveKey key, std::string_view data) {
    SaveStore().PutText(SaveKeyName(key), data, Slot(key));
}

bool SaveDataManager::GetKeyBool(SaveKey key, bool flag) {
    return SaveStore().ReadBool(SaveKeyName(key), flag);
}

// The default's type picks the overload: 1 reads an int, 1.0f a float, so it must match the key's
// kind.
int SaveDataManager::GetKeyValue(SaveKey key, int value) {
    return SaveStore().ReadInt(SaveKeyName(key), value);
}

float SaveDataManager::GetKeyValue(SaveKey key, float value) {
    return SaveStore().ReadFloat(SaveKeyName(key), value);
}

std::string SaveDataManager::GetKeyString(SaveKey key, std::string_view defaultData) {
    return SaveStore().ReadText(SaveKeyName(key), defaultData);
}

void SaveDataManager::SetIntListData(std::string_view listString, std::vector<int>& list) {
    list = save_codec::DecodeIntList(listString);
}

bool SaveDataManager::Flush() {
    return FlushSaveStoreNow();
}

void SaveDataManager::SaveGemAndFlush(int currentGem) {
    // The put comes first, or the flush would write the previous count.
    SetKeyValue(SaveKey::CurrentGem, currentGem);
    Flush();
}

}  // namespace bs
