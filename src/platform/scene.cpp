/*
 * Runs the life of a scene's objects, from adoption through start and per-frame updates to
 * removal. Destruction has two stages: an object is first marked, its routines stopped and
 * OnDestroy called, while its memory stays until the sweep, so loops and raw pointers remain valid
 * in between. The object list, the busy list and the cached lookup answers refer to the same
 * objects and must change together. A behaviour reaches its routines through the scene that
 * adopted it.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace bs {

Behaviour::~Behaviour() = default;

Engine& Behaviour::GetEngine() const {
    return scene_->GetEngine();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // A destroyed or unadopted object gets a handle already marked finished, and the routine's
    // body never runs.
    if (destroyed_ || scene_ == nullptr) {
        return RoutineHandle(std::make_shared<RoutineStatus>(RoutineStatus{true}));
    }
    return scene_->Routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (scene_ != nullptr) {
        scene_->Routines().Stop(handle);
    }
}

void Behaviour::StopAllRoutines() {
    if (scene_ != nullptr) {
        scene_->Routines().StopAll(this);
    }
}

Scene::Scene(std::string name, Engine& engine, int sortOrder)
    : name_(std::move(name)), engine_(&engine), canvas_(std::make_shared<ui::Canvas>(name_)) {
    canvas_->sortOrder = sortOrder;
}

Scene::~Scene() {
    // Every object hears of its end before any is gone, as when a scene unloads.
    routines_.StopEverything();
    tweens_.KillAll();
    // The objects stay allocated through this loop, so one object's OnDestroy can still reach
    // another.
    for (auto& object : objects_) {
        if (!object->destroyed_) {
            object->destroyed_ = true;
            ForgetAnswersOf(*object);
            object->OnDestroy();
        }
    }
    // An OnDestroy above may have started routines on objects not yet marked; they end before the
    // objects are freed.
    routines_.StopEverything();
    objects_.clear();
}

void Scene::ForgetAnswersNone() {
    std::erase_if(found_, [](const FoundObject& found) { return found.owner == nullptr; });
}

void Scene::ForgetAnswersOf(const Behaviour& object) {
    std::erase_if(found_, [&object](const FoundObject& found) { return found.owner == &object; });
}

void Scene::Adopt(std::unique_ptr<Behaviour> object) {
    ForgetAnswersNone();
    object->scene_ = this;
    Behaviour* raw = object.get();
    if (const auto* reporter = dynamic_cast<const BusyReporter*>(raw)) {
        // The interface pointer is stored beside the object so that the busy checks need no cast
        // each frame.
        busy_.push_back({raw, reporter});
        raw->busyReporter_ = true;
    }
    ++pendingStarts_;
    objects_.push_back(std::move(object));
    // Awake comes last because it may create or look up objects, and by now this one is fully
    // registered. The raw pointer holds even if the list reallocates.
    raw->Awake();
}

void Scene::Destroy(Behaviour& object) {
    if (object.destroyed_) {
        return;
    }
    // Marked first, so a nested Destroy returns at once and OnDestroy cannot start new routines on
    // this object.
    object.destroyed_ = true;
    ForgetAnswersOf(object);
    routines_.StopAll(&object);
    object.OnDestroy();
}

bool Scene::HasPendingStarts() const {
    // Counted since the last pass that started them (the count may include objects destroyed
    // before their start; then the scan tells).
    return pendingStarts_ > 0 && std::any_of(objects_.begin(), objects_.end(), [](const auto& o) {
               return !o->started_ && !o->destroyed_;
           });
}

bool Scene::AnyBusy() const {
    return std::any_of(busy_.begin(), busy_.end(), [](const Busy& busy) {
        return !busy.object->destroyed_ && busy.reporter->IsBusy();
    });
}

void Scene::RunPendingStarts() {
    if (pendingStarts_ == 0) {
        return;
    }
    // Objects created by a Start start in this same pass, in creation order.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        Behaviour* object = objects_[i].get();
        if (!object->started_ && !object->destroyed_) {
            object->started_ = true;
            object->Start();
        }
    }
    pendingStarts_ = 0;
}

void Scene::UpdateObjects(double stepSeconds, long long steps) {
    const double deltaSeconds = static_cast<double>(steps) * stepSeconds;
    // The count is fixed beforehand, so objects created during the updates wait for a later frame.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
        Behaviour* object = objects_[i].get();
        if (!object->started_ || object->destroyed_ || object->updatesNothing_) {
            continue;
        }
        // With 3 steps of 0.02 s, a busy reporter gets three updates of 0.02 and any other object
        // one of 0.06. The loop stops early if the object is destroyed by its own update.
        if (steps == 1 || !object->busyReporter_) {
            object->Update(deltaSeconds);
            continue;
        }
        for (long long step = 0; step < steps && !object->destroyed_; ++step) {
            object->Update(stepSeconds);
        }
    }
}

long long Scene::StepsUntilBusyChange(double stepSeconds, long long limit) const {
    long long steps = limit;
    for (const Busy& busy : busy_) {
        if (!busy.object->destroyed_ && busy.reporter->IsBusy()) {
            // Each reporter is given the smallest answer so far as its limit. The result is at
            // least 1, so a frame always advances.
            steps = std::min(steps, busy.reporter->StepsUntilChange(stepSeconds, steps));
        }
    }
    return std::max(steps, 1LL);
}

void Scene::StepRoutinesAndTweens(double stepSeconds, long long steps) {
    routines_.Step(stepSeconds, steps);
    tweens_.Step(stepSeconds, steps);
}

void Scene::SweepDestroyed() {
    // The busy list goes first: its test reads the objects through raw pointers, which the next
    // line leaves dangling.
    std::erase_if(busy_, [](const Busy& busy) { return busy.object->destroyed_; });
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

}  // namespace bs
