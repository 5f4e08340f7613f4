#pragma once
// Every live object of the running scene and of the kept set, in creation order. Runs the
// per-frame passes over components and sequences and destroys objects at the end of a frame.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class World {
  public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    // First active object with this name, in creation order.
    [[nodiscard]] GameObject* Find(const std::string& name) const;
    [[nodiscard]] GameObject* FindIncludingInactive(const std::string& name) const;
    [[nodiscard]] std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <class T>
    [[nodiscard]] T* FindFirstOfType(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> FindAllOfType(bool includeInactive = false) const;

    [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& objects() const {
        return objects_;
    }
    [[nodiscard]] std::size_t objectCount() const { return objects_.size(); }

    // Frame passes, called by the engine.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunSequences(Sequence::Phase phase, std::uint64_t frame, double gameDelta,
                      double realDelta);
    // Destroys every object marked for destruction; returns true when anything was destroyed.
    bool FlushDestroyed();
    // Marks every object not kept across scenes for destruction.
    void DestroySceneObjects();
    // Destroys everything at once (engine shutdown, tests).
    void Clear();

    [[nodiscard]] std::uint64_t currentFrame() const { return frame_; }
    void SetCurrentFrame(std::uint64_t frame) { frame_ = frame; }
    [[nodiscard]] bool inEndOfFrame() const { return inEndOfFrame_; }
    void MarkDestroyPending() { anyDestroyPending_ = true; }
    void MarkUnstarted(const std::shared_ptr<Component>& c) { unstarted_.push_back(c); }
    // Something may have become startable (a component added, enabled or activated).
    void MarkStartsPending() { startsPending_ = true; }
    void AddToPasses(Component* c, bool update, bool fixedUpdate, bool lateUpdate);
    void AddSequenceObject(GameObject* o);

  private:
    template <class F>
    void ForEachInPass(std::vector<Component*>& list, F&& f);
    // Keeps the name index when an object takes another name.
    void Rename(GameObject& object, std::string name);
    void Unindex(const GameObject& object);
    void PrunePassLists();
    // Components that have an Update, FixedUpdate or LateUpdate of their own, in the order they
    // were added; the frame passes visit only these.
    std::vector<Component*> updateList_, fixedList_, lateList_;
    // Objects with running sequences.
    std::vector<GameObject*> sequenceObjects_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    // Objects by name, each list in creation order (rising ids): finding by name is the
    // commonest lookup of scenes and the bot, and a walk over every object each time adds up.
    std::unordered_map<std::string, std::vector<GameObject*>> byName_;
    std::vector<std::weak_ptr<Component>> unstarted_;  // in the order they were added
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    bool inEndOfFrame_ = false;
    bool anyDestroyPending_ = false;
    bool startsPending_ = false;
    friend class GameObject;
};

template <class T>
T* World::FindFirstOfType(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (o->destroyPending_) continue;
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindAllOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
        if (o->destroyPending_) continue;
        if (!includeInactive && !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (!c->destroyed_)
                if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

}  // namespace engine
