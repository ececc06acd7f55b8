#pragma once
// The base of every scene manager. The first instance of a type created while none is live
// registers as `Inst()` and runs its SingletonAwake; a second one never registers (and its
// SingletonAwake never runs). SingletonStart runs once before the first frame on every
// instance, registered or not. Once the registered instance is destroyed (its scene unloaded),
// `Inst()` is none again.

#include "platform/behaviour.h"

namespace bs {

template <class T>
class Singleton : public Behaviour {
  public:
    // The registered instance, or null.
    static T* Inst() {
        return instance_ != nullptr && !instance_->IsDestroyed() ? instance_ : nullptr;
    }

    bool IsRegisteredInstance() const { return instance_ == this && !IsDestroyed(); }

  protected:
    Singleton() = default;
    ~Singleton() override {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }

    virtual void SingletonAwake() {}
    virtual void SingletonStart() {}

    void Awake() final {
        if (Inst() == nullptr) {
            instance_ = static_cast<T*>(this);
            SingletonAwake();
        }
    }
    void Start() final { SingletonStart(); }

  private:
    inline static T* instance_ = nullptr;
};

}  // namespace bs
