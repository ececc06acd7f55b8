#pragma once
// An object of a scene. The engine tells it when it is created (Awake), once before its first
// frame (Start), every frame (Update) and when it is destroyed (OnDestroy). Its routines end
// with it.

#include <memory>

#include "platform/routine.h"

namespace bs {

class Scene;
class Engine;

// Something that keeps the game busy without a routine or tween (an animation driven from
// Update); the idle check waits for it, and the clock does not jump while it is busy.
class BusyReporter {
  public:
    virtual ~BusyReporter() = default;
    virtual bool IsBusy() const = 0;
    // While busy: how many more steps of `stepSeconds` (its Update called once per step) until
    // it changes something beyond its own looks, `limit` at most. One, unless it knows better.
    virtual long long StepsUntilChange(double /*stepSeconds*/, long long /*limit*/) const {
        return 1;
    }
};

class Behaviour {
  public:
    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Scene& GetScene() const { return *scene_; }
    Engine& GetEngine() const;
    bool IsDestroyed() const { return destroyed_; }

    // Starts a routine owned by this object; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Expires when this object is destroyed; tweens link to it so they die with it.
    std::weak_ptr<const void> LifeToken() const { return life_; }

  protected:
    friend class Scene;
    virtual void Awake() {}
    virtual void Start() {}
    // Called every frame once started. This one does nothing, and says so: the scene stops
    // calling an object that keeps it.
    virtual void Update(double /*deltaSeconds*/) { updatesNothing_ = true; }
    virtual void OnDestroy() {}

  private:
    Scene* scene_ = nullptr;
    bool started_ = false;
    bool destroyed_ = false;
    bool updatesNothing_ = false;
    bool busyReporter_ = false;  // a BusyReporter too
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace bs
