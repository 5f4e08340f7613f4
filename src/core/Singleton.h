#pragma once
// "The one object of type T in the running scene": the stored instance while its object lives,
// else the first active T among the loaded objects, else a new object named after the type
// with a fresh T on it. Instance never returns nothing. An object already marked for
// destruction (it goes at the end of the frame) counts as gone.
//
// Persistent services call ClaimPersistentInstance() from Awake: a copy placed in a later scene
// yields to the surviving first one (it destroys itself and does nothing else); the first one
// is kept across scene changes.
#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace core {

template <class T>
class Singleton : public engine::Component {
  public:
    static T& Instance() {
        if (T* alive = stored_.get(); alive && !alive->gameObject().destroyPending()) return *alive;
        engine::World& world = engine::Engine::Get().world();
        if (T* found = world.FindFirstOfType<T>()) {
            stored_ = found;
            return *found;
        }
        engine::GameObject& object = world.CreateObject(TypeName<T>());
        // AddComponent runs Awake, which may already have stored the instance.
        T& created = object.AddComponent<T>();
        stored_ = &created;
        return created;
    }

    // True while the stored instance lives; never looks up or creates anything.
    static bool exists() {
        T* alive = stored_.get();
        return alive && !alive->gameObject().destroyPending();
    }

    static void RemoveInstance() {
        if (T* alive = stored_.get()) alive->gameObject().Destroy();
        stored_ = engine::Ref<T>{};
    }

  protected:
    // Returns true when this object is (now) the kept instance, false when it yielded.
    bool ClaimPersistentInstance() {
        T* self = static_cast<T*>(this);
        if (&Instance() != self) {
            gameObject().Destroy();
            return false;
        }
        stored_ = self;
        gameObject().KeepAcrossScenes();
        return true;
    }

    // For scene singletons that want to be found without a lookup.
    void RegisterInstance() { stored_ = static_cast<T*>(this); }

  private:
    static inline engine::Ref<T> stored_{};
};

}  // namespace core
