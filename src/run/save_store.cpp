#include "run/save_store.h"

#include <memory>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/log.h"
#include "run/save_text_cache.h"

namespace bs {
namespace {

// The open store and what its save points left for the end of the frame.
struct OpenStore {
    OpenStore(const std::filesystem::path& folder, PrefsFile::Durability durability,
              SaveMedium saveMedium)
        : prefs(folder,
                saveMedium == SaveMedium::Memory ? PrefsFile::Durability::InMemory : durability),
          medium(saveMedium) {}

    PrefsFile prefs;
    SaveMedium medium;
    SaveTextCache cache;
    std::vector<const PrefsFile::Entry*> changed;  // reused by every save point
    std::string saved;                             // the text of the last save point
    std::string written;                           // the text the file holds, when writtenKnown
    bool writtenKnown = false;
    bool pending = false;      // `saved` waits for the end of the frame
    bool writeQueued = false;  // the engine will call WritePending at the frame's end
    bool failing = false;      // the last write failed
    SaveStoreCounts counts;
};

std::unique_ptr<OpenStore>& Store() {
    static std::unique_ptr<OpenStore> store;
    return store;
}

OpenStore& Open() {
    if (!Store()) {
        throw std::logic_error("the save store is used before it was opened");
    }
    return *Store();
}

bool Write(OpenStore& store) {
    store.pending = false;
    if (store.medium == SaveMedium::Memory) {
        return true;
    }
    if (store.writtenKnown && store.written == store.saved) {
        return true;
    }
    ++store.counts.fileWrites;
    if (!store.prefs.WriteText(store.saved)) {
        ++store.counts.failedWrites;
        store.writtenKnown = false;
        store.failing = true;
        return false;
    }
    store.written = store.saved;
    store.writtenKnown = true;
    store.failing = false;
    return true;
}

void Serialise(OpenStore& store) {
    ++store.counts.savePoints;
    const PrefsTable& table = store.prefs.Table();
    store.changed.clear();
    const bool listed = store.prefs.TakeChangedEntries(store.changed);
    store.saved = store.cache.Serialise(table, store.prefs.KeysVersion(), listed, store.changed);
}

void WritePending() {
    if (!Store()) {
        return;
    }
    OpenStore& store = *Store();
    store.writeQueued = false;
    if (store.pending) {
        Write(store);
    }
}

}  // namespace

void OpenSaveStore(const std::filesystem::path& dataFolder, PrefsFile::Durability durability,
                   SaveMedium medium) {
    Store() = std::make_unique<OpenStore>(dataFolder, durability, medium);
}

void CloseSaveStore() {
    if (Store() && Store()->pending) {
        Write(*Store());
    }
    Store().reset();
}

bool IsSaveStoreOpen() {
    return Store() != nullptr;
}

PrefsFile& SaveStore() {
    return Open().prefs;
}

void FlushAtSavePoint() {
    OpenStore& store = Open();
    store.prefs.Table();
    if (!store.prefs.IsDirty()) {
        return;  // as PrefsFile::Flush: a store never changed writes no file
    }
    Serialise(store);
    store.pending = true;
    if (store.writeQueued) {
        return;
    }
    if (Engine::HasCurrent() && Engine::Current().AtEndOfFrame(WritePending)) {
        store.writeQueued = true;
        return;
    }
    Write(store);
}

bool FlushSaveStoreNow() {
    OpenStore& store = Open();
    store.prefs.Table();  // loads the file before the dirty check, as Flush does
    if (!store.prefs.IsDirty()) {
        return true;
    }
    Serialise(store);
    return Write(store);
}

SaveStoreCounts SaveStoreCounters() {
    return Open().counts;
}

bool IsSaveFailing() {
    return Store() != nullptr && Store()->failing;
}

const std::string& LastSavedText() {
    return Open().saved;
}

}  // namespace bs
