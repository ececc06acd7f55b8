#pragma once
// Loads and unloads scenes by name. A load replaces every loaded scene, a load on top adds one
// above the others, an unload removes one; each takes effect at the end of the current frame,
// so nothing is destroyed while it runs. Objects of the persistent scene outlive them all.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace bs {

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

    void Load(const std::string& name);
    void LoadOnTop(const std::string& name);
    void Unload(const std::string& name);
    // Applies the loads and unloads asked for during the frame.
    void ApplyRequests();
    bool HasPendingRequests() const { return !requests_.empty(); }
    // Unloads everything (the persistent scene last) at once.
    void Shutdown();

    // Loaded scenes, lowest first, without the persistent one.
    std::vector<Scene*> Loaded() const;
    int LoadedCount() const { return static_cast<int>(scenes_.size()); }
    Scene* Find(const std::string& name) const;
    Scene* Top() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
    // Every scene including the persistent one, in the order they run (kept until a scene comes
    // or goes).
    const std::vector<Scene*>& All() const { return all_; }
    Scene& Persistent() { return *persistent_; }

  private:
    enum class RequestKind { Load, LoadOnTop, Unload };
    struct Request {
        RequestKind kind;
        std::string name;
    };
    void Build(const std::string& name);
    void ListAll();
    void DestroyScene(std::vector<std::unique_ptr<Scene>>::iterator scene);

    Engine* engine_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Request> requests_;
    std::vector<Scene*> all_;
    int nextSortOrder_ = 0;
};

}  // namespace bs
