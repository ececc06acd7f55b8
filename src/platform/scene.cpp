#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"

namespace bs {

Behaviour::~Behaviour() = default;

Engine& Behaviour::GetEngine() const {
    return scene_->GetEngine();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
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
    for (auto& object : objects_) {
        if (!object->destroyed_) {
            object->destroyed_ = true;
            found_.clear();
            object->OnDestroy();
        }
    }
    routines_.StopEverything();
    objects_.clear();
}

void Scene::Adopt(std::unique_ptr<Behaviour> object) {
    found_.clear();
    object->scene_ = this;
    Behaviour* raw = object.get();
    objects_.push_back(std::move(object));
    raw->Awake();
}

void Scene::Destroy(Behaviour& object) {
    if (object.destroyed_) {
        return;
    }
    object.destroyed_ = true;
    found_.clear();
    routines_.StopAll(&object);
    object.OnDestroy();
}

bool Scene::HasPendingStarts() const {
    return std::any_of(objects_.begin(), objects_.end(),
                       [](const auto& o) { return !o->started_ && !o->destroyed_; });
}

void Scene::RunPendingStarts() {
    // Objects created by a Start start in this same pass, in creation order.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        Behaviour* object = objects_[i].get();
        if (!object->started_ && !object->destroyed_) {
            object->started_ = true;
            object->Start();
        }
    }
}

void Scene::UpdateObjects(double deltaSeconds) {
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
        Behaviour* object = objects_[i].get();
        if (object->started_ && !object->destroyed_) {
            object->Update(deltaSeconds);
        }
    }
}

void Scene::StepRoutinesAndTweens(double stepSeconds, long long steps) {
    routines_.Step(stepSeconds, steps);
    tweens_.Step(stepSeconds, steps);
}

void Scene::SweepDestroyed() {
    std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

}  // namespace bs
