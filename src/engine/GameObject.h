#pragma once
// A named scene object: tag, active flag, parent and children, a transform, components and the
// timed sequences it owns. Objects are owned by the World; everything else holds plain
// pointers only for the length of a call, or weak handles (ObjectHandle) across frames.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"

namespace engine {

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name);
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    [[nodiscard]] bool activeSelf() const { return active_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating stops the sequences of this object and its children, as they would be
    // stopped on a real device when a panel is hidden.
    void SetActive(bool active);

    [[nodiscard]] Transform& transform() { return transform_; }
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    [[nodiscard]] GameObject* FindChild(const std::string& name) const;  // direct child by name
    // Descendant by path "a/b/c" or, without slashes, by name at any depth.
    [[nodiscard]] GameObject* FindDescendant(const std::string& pathOrName) const;
    [[nodiscard]] GameObject& Root();

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& components() const {
        return components_;
    }

    // Destroyed (with its children) at the end of the frame.
    void Destroy();
    [[nodiscard]] bool destroyPending() const { return destroyPending_; }
    // Survives scene changes (applies to the root of the hierarchy).
    void KeepAcrossScenes();
    [[nodiscard]] bool keptAcrossScenes() const;

    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    [[nodiscard]] World& world() const { return *world_; }
    [[nodiscard]] std::uint64_t id() const { return id_; }

  private:
    friend class World;
    void AttachComponent(std::shared_ptr<Component> component);
    void RegisterPasses(Component* component, bool update, bool fixedUpdate, bool lateUpdate);
    void AdvanceSequences(Sequence::Phase phase, std::uint64_t frame, double gameDelta,
                          double realDelta);
    // Recomputes the cached hierarchy flag of this object and, when it changed, of its children.
    void RefreshActive();

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool activeInHierarchy_ = true;  // cached: own flag and every parent's
    bool destroyPending_ = false;
    bool kept_ = false;
    bool inSequenceList_ = false;
    std::uint64_t id_ = 0;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::shared_ptr<Component>> components_;
    std::vector<std::shared_ptr<Sequence>> sequences_;
};

// A handle to an object that knows when the object has died.
class ObjectHandle {
  public:
    ObjectHandle() = default;
    ObjectHandle(GameObject* object)
        : object_(object ? object->weak_from_this() : std::weak_ptr<GameObject>{}) {}
    [[nodiscard]] GameObject* get() const {
        auto p = object_.lock();
        return p ? p.get() : nullptr;
    }
    [[nodiscard]] bool alive() const { return !object_.expired(); }
    explicit operator bool() const { return alive(); }
    GameObject* operator->() const { return get(); }

  private:
    std::weak_ptr<GameObject> object_;
};

// A handle to a component that knows when it (or its object) has died.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* component)
        : weak_(component ? component->weak_from_this() : std::weak_ptr<Component>{}),
          raw_(component) {}
    [[nodiscard]] T* get() const { return weak_.expired() ? nullptr : raw_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

  private:
    std::weak_ptr<Component> weak_;
    T* raw_ = nullptr;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    // A class that does not override a per-frame hook is left out of that frame pass: the
    // member pointer then still names Component's own (empty) function.
    using Hook = void (Component::*)();
    RegisterPasses(component.get(), !std::is_same_v<decltype(&T::Update), Hook>,
                   !std::is_same_v<decltype(&T::FixedUpdate), Hook>,
                   !std::is_same_v<decltype(&T::LateUpdate), Hook>);
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy())
        if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (includeInactive || activeInHierarchy())
        for (T* t : GetComponents<T>()) out.push_back(t);
    for (GameObject* child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
