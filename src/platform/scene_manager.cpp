/*
 * Keeps a stack of scenes made by named builders. Load, LoadOnTop and Unload just append to
 * requests_; ApplyRequests then carries them out in the order they were asked for, at the frame's
 * end. scenes_ owns the scenes from lowest to top, while all_ holds plain pointers to the same
 * objects, so ListAll has to run after every change to either owner. A builder must be registered
 * by the time the request naming it is applied.
 */
#include "platform/scene_manager.h"

#include <algorithm>

#include "platform/log.h"

namespace bs {

SceneManager::SceneManager(Engine& engine)
    : engine_(&engine), persistent_(std::make_unique<Scene>("Persistent", engine, -1)) {
    ListAll();
}

SceneManager::~SceneManager() {
    Shutdown();
}

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void SceneManager::Load(const std::string& name) {
    requests_.push_back({RequestKind::Load, name});
}

void SceneManager::LoadOnTop(const std::string& name) {
    requests_.push_back({RequestKind::LoadOnTop, name});
}

void SceneManager::Unload(const std::string& name) {
    requests_.push_back({RequestKind::Unload, name});
}

void SceneManager::ApplyRequests() {
    // A builder may ask for more loads; they wait for the next frame's end.
    std::vector<Request> requests;
    // The swap also leaves requests_ free to grow while the loop walks the local copy, so no
    // iterator is invalidated.
    requests.swap(requests_);
    for (const Request& request : requests) {
        // Checked before anything is destroyed: a Load of an unknown name leaves the current
        // scenes standing. Unload looks among loaded scenes instead, and a name not found there
        // does nothing.
        if (request.kind != RequestKind::Unload && !IsRegistered(request.name)) {
            log::Error("no scene named " + request.name);
            continue;
        }
        switch (request.kind) {
            case RequestKind::Load:
                // The old scenes go first (their singletons unregister), then the new one is
                // built; so its managers register afresh.
                while (!scenes_.empty()) {
                    DestroyScene(scenes_.end() - 1);
                }
                Build(request.name);
                break;
            case RequestKind::LoadOnTop:
                Build(request.name);
                break;
            case RequestKind::Unload: {
                // If a scene was loaded twice under one name, the lowest copy goes.
                auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                       [&](const auto& s) { return s->Name() == request.name; });
                if (it != scenes_.end()) {
                    DestroyScene(it);
                }
                break;
            }
        }
    }
}

void SceneManager::Build(const std::string& name) {
    // The order number only grows and is not reused after an unload, so a new scene sorts above
    // those still loaded. It is listed before its builder runs, so the builder can already find
    // it.
    scenes_.push_back(std::make_unique<Scene>(name, *engine_, nextSortOrder_++));
    ListAll();
    builders_.at(name)(*scenes_.back());
}

void SceneManager::Shutdown() {
    requests_.clear();
    while (!scenes_.empty()) {
        DestroyScene(scenes_.end() - 1);
    }
    // Moved out first so that ListAll drops it from all_ before it dies. Persistent() must not be
    // used after this. A second call, as from the destructor, finds nothing left to destroy.
    std::unique_ptr<Scene> persistent = std::move(persistent_);
    ListAll();
    persistent.reset();
}

void SceneManager::DestroyScene(std::vector<std::unique_ptr<Scene>>::iterator scene) {
    // Out of every list before its objects hear of their end, as if it were already gone.
    std::unique_ptr<Scene> dying = std::move(*scene);
    scenes_.erase(scene);
    ListAll();
    dying.reset();
}

void SceneManager::ListAll() {
    all_.clear();
    if (persistent_) {
        all_.push_back(persistent_.get());
    }
    for (const auto& scene : scenes_) {
        all_.push_back(scene.get());
    }
}

std::vector<Scene*> SceneManager::Loaded() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        loaded.push_back(scene.get());
    }
    return loaded;
}

Scene* SceneManager::Find(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

}  // namespace bs
