#pragma once
// A scene: the objects, the interface canvas, the routines and the tweens of one screen of the
// game ("Title", "Main", "Tutorial"). Unloading a scene destroys all of them.

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/behaviour.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/ui/element.h"

namespace bs {

class Engine;

class Scene {
  public:
    Scene(std::string name, Engine& engine, int sortOrder);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return *engine_; }

    // Creates an object in this scene; its Awake runs at once, its Start before its first frame.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *object;
        Adopt(std::move(object));
        return ref;
    }
    // Destroys the object at the end of the frame; its routines stop at once.
    void Destroy(Behaviour& object);

    // The first live object of type T, or null. The answer is kept until an object is created
    // or destroyed, so a lookup made every frame costs no scan.
    template <class T>
    T* Find() const {
        const std::type_index type(typeid(T));
        for (const FoundObject& found : found_) {
            if (found.type == type) {
                return static_cast<T*>(found.object);
            }
        }
        T* result = nullptr;
        const Behaviour* owner = nullptr;
        for (const auto& object : objects_) {
            if (auto* candidate = dynamic_cast<T*>(object.get());
                candidate && !object->destroyed_) {
                result = candidate;
                owner = object.get();
                break;
            }
        }
        found_.push_back({type, result, owner});
        return result;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Objects() const { return objects_; }

    ui::Canvas& Canvas() { return *canvas_; }
    const std::shared_ptr<ui::Canvas>& CanvasPtr() { return canvas_; }
    RoutineRunner& Routines() { return routines_; }
    TweenRunner& Tweens() { return tweens_; }

    // The frame, as the scene manager drives it.
    bool HasPendingStarts() const;
    // Some live object reports itself busy (BusyReporter).
    bool AnyBusy() const;
    // The steps until a busy object changes something, `limit` at most.
    long long StepsUntilBusyChange(double stepSeconds, long long limit) const;
    void RunPendingStarts();
    // A frame of `steps` steps: a busy object updates once per step (it keeps time in Update),
    // every other object once for the whole frame.
    void UpdateObjects(double stepSeconds, long long steps);
    void StepRoutinesAndTweens(double stepSeconds, long long steps);
    void SweepDestroyed();

  private:
    void Adopt(std::unique_ptr<Behaviour> object);
    void DestroyNow(Behaviour& object);

    struct FoundObject {
        std::type_index type;
        void* object;            // a T* for `type`, or null
        const Behaviour* owner;  // the object found, or null
    };
    // A new object comes after every other, so it changes only the answers that found none; a
    // destroyed one only the answers that found it.
    void ForgetAnswersNone();
    void ForgetAnswersOf(const Behaviour& object);

    std::string name_;
    Engine* engine_;
    mutable std::vector<FoundObject> found_;
    struct Busy {
        const Behaviour* object;
        const BusyReporter* reporter;
    };
    std::vector<Busy> busy_;         // the objects that are BusyReporters, found once at creation
    std::size_t pendingStarts_ = 0;  // Find's answers since the objects last changed
    std::shared_ptr<ui::Canvas> canvas_;
    // Declared before the objects so that routines, which may refer to objects, end first.
    std::vector<std::unique_ptr<Behaviour>> objects_;
    RoutineRunner routines_;
    TweenRunner tweens_;
};

}  // namespace bs
