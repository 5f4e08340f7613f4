#pragma once
// "The one object of type T in the running scene": the stored instance while its object lives,
// else the first active T among the loaded objects. What happens when there is none is decided
// per class, by the base it derives from:
//
//   class AudioManager : public core::Singleton<AudioManager>     // a service: made on demand
//   class SushiManager : public core::SceneRole<SushiManager>     // a role the scene builds
//
// - core::Singleton<T> (services: the data service, the scene loader, audio, delayed calls,
//   countdowns): Instance() makes a new object named after the type with a fresh T on it.
// - core::SceneRole<T> (everything a scene's builder puts into its scene: managers,
//   controllers, cameras, the phase flow, the pointers): a missing role is a wiring fault of the
//   scene. Instance() logs a warning naming the role and the scene, and asserts in debug builds;
//   a release build goes on with a blank stand-in so that a child's game does not stop. Use
//   Find() where the role may rightly be absent.
//
// Instance never returns nothing. An object already marked for destruction (it goes at the end
// of the frame) counts as gone.
//
// Persistent services call ClaimPersistentInstance() from Awake: a copy placed in a later scene
// yields to the surviving first one (it destroys itself and does nothing else); the first one
// is kept across scene changes.
#include <string>

#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace core {

// What Instance() does when the running scene has no object of the type.
enum class WhenMissing {
    create,  // a service that makes itself
    fault,   // a scene role: the scene should have built it
};

// Logs the missing role `typeName` and asserts in debug builds (see above).
void ReportMissingSceneRole(const std::string& typeName);

template <class T, WhenMissing kWhenMissing = WhenMissing::create>
class Singleton : public engine::Component {
  public:
    static T& Instance() {
        if (T* found = Find()) return *found;
        if constexpr (kWhenMissing == WhenMissing::fault) ReportMissingSceneRole(TypeName<T>());
        engine::GameObject& object = engine::Engine::Get().world().CreateObject(TypeName<T>());
        // AddComponent runs Awake, which may already have stored the instance.
        T& created = object.AddComponent<T>();
        stored_ = &created;
        return created;
    }

    // The one T when the scene has it, else null; never creates or reports anything.
    [[nodiscard]] static T* Find() {
        if (T* alive = stored_.get(); alive && !alive->gameObject().destroyPending()) return alive;
        if (T* found = engine::Engine::Get().world().FindFirstOfType<T>()) {
            stored_ = found;
            return found;
        }
        return nullptr;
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
        if (T* found = Find(); found && found != self) {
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

// A role of one scene, made by the scene's builder; reaching it when it is missing is a fault.
template <class T>
using SceneRole = Singleton<T, WhenMissing::fault>;

}  // namespace core
