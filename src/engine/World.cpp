/*
 * Holds game objects in creation order, calls the start and update hooks of their components,
 * advances their sequences and takes them down in a deferred step. Destruction has two stages: the
 * destroyPending_ mark makes lookups and passes skip an object, and FlushDestroyed later calls
 * OnDestroy, prunes the lists and drops ownership. objects_ shares ownership, while the name
 * index, pass lists and sequence list hold plain pointers, so an object must leave those before it
 * is freed. The update passes skip components that RunStarts has not started yet.
 */
#include "engine/World.h"

#include <algorithm>

namespace engine {

World::~World() {
    Clear();
}

// Ids only rise, so appending to the name's list keeps it sorted by id, which Rename's binary
// search relies on. The index key is read from object->name_ because `name` has been moved from by
// then.
GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    object->id_ = nextId_++;
    objects_.push_back(object);
    byName_[object->name_].push_back(object.get());
    if (parent) object->SetParent(parent, false);
    return *object;
}

GameObject* World::Find(const std::string& name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (!o->destroyPending_ && o->activeInHierarchy()) return o;
    return nullptr;
}

GameObject* World::FindIncludingInactive(const std::string& name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (!o->destroyPending_) return o;
    return nullptr;
}

// Looks the object up under its present name_, so it must run before that name changes. A list
// left empty is removed, so the index holds no names without objects.
void World::Unindex(const GameObject& object) {
    const auto it = byName_.find(object.name_);
    if (it == byName_.end()) return;
    std::erase(it->second, &object);
    if (it->second.empty()) byName_.erase(it);
}

void World::Rename(GameObject& object, std::string name) {
    Unindex(object);
    object.name_ = std::move(name);
    std::vector<GameObject*>& named = byName_[object.name_];
    // Inserts by id instead of appending, so Find still returns the oldest match: an object with
    // id 7 joining ids 2, 5 and 9 goes between 5 and 9.
    const auto at =
        std::lower_bound(named.begin(), named.end(), object.id_,
                         [](const GameObject* o, std::uint64_t id) { return o->id_ < id; });
    named.insert(at, &object);
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyPending_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

void World::RunStarts() {
    // Only components that have not started yet are visited; one that cannot start yet (its
    // object is inactive) stays in the list. Components added by a Start start in the same pass,
    // so nothing updates unstarted.
    if (!startsPending_) return;
    // Cleared before any Start runs, so a request made by a Start survives for the next call.
    startsPending_ = false;
    for (int round = 0; round < 8 && !unstarted_.empty(); ++round) {
        // The list is moved out first because a Start may add components, which appends to
        // unstarted_ during this loop; the next round picks those up.
        auto pending = std::move(unstarted_);
        unstarted_.clear();
        bool any = false;
        for (auto& weak : pending) {
            auto c = weak.lock();
            if (!c || c->started_ || c->destroyed_) continue;
            if (c->destroyPending_ || !c->isActiveAndEnabled()) {
                unstarted_.push_back(std::move(weak));
                continue;
            }
            c->started_ = true;
            any = true;
            c->Start();
        }
        // A round that started nothing has only waiting components left, so further rounds would
        // repeat the same checks.
        if (!any) break;
    }
}

template <class F>
void World::ForEachInPass(std::vector<Component*>& list, F&& f) {
    // Components are only freed in FlushDestroyed, after they left the lists, so plain pointers
    // are safe for the whole pass; components added during the pass wait for the next frame.
    const std::size_t count = list.size();
    // Walks by index because an added component can make the vector reallocate. State is tested at
    // each visit, so a component disabled by an earlier one in the same pass is skipped.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->started_ || c->destroyPending_ || c->destroyed_ || !c->enabled_) continue;
        GameObject* o = c->owner_;
        if (o->destroyPending_ || !o->activeInHierarchy()) continue;
        f(*c);
    }
}

void World::RunFixedUpdates() {
    ForEachInPass(fixedList_, [](Component& c) { c.FixedUpdate(); });
}

void World::RunUpdates() {
    ForEachInPass(updateList_, [](Component& c) { c.Update(); });
}

void World::RunLateUpdates() {
    ForEachInPass(lateList_, [](Component& c) { c.LateUpdate(); });
}

void World::AddToPasses(Component* c, bool update, bool fixedUpdate, bool lateUpdate) {
    if (update) updateList_.push_back(c);
    if (fixedUpdate) fixedList_.push_back(c);
    if (lateUpdate) lateList_.push_back(c);
}

// Reads flags through the plain pointers, so the components and objects concerned must still be
// alive when it runs.
void World::PrunePassLists() {
    const auto gone = [](const Component* c) { return c->destroyed_; };
    std::erase_if(updateList_, gone);
    std::erase_if(fixedList_, gone);
    std::erase_if(lateList_, gone);
    std::erase_if(sequenceObjects_, [](GameObject* o) {
        if (!o->destroyPending_) return false;
        o->inSequenceList_ = false;
        return true;
    });
}

void World::AddSequenceObject(GameObject* o) {
    // The flag stands in for a search of the list and keeps an object from being advanced twice in
    // one call.
    if (o->inSequenceList_) return;
    o->inSequenceList_ = true;
    sequenceObjects_.push_back(o);
}

void World::RunSequences(Sequence::Phase phase, std::uint64_t frame, double gameDelta,
                         double realDelta) {
    inEndOfFrame_ = phase == Sequence::Phase::EndOfFrame;
    // Objects that join during the pass lie beyond this count and wait for the next call.
    const std::size_t count = sequenceObjects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* o = sequenceObjects_[i];
        if (o->destroyPending_) continue;
        o->AdvanceSequences(phase, frame, gameDelta, realDelta);
    }
    inEndOfFrame_ = false;
    // Objects with no sequences left drop out and clear their flag, so AddSequenceObject can list
    // them again. Those marked for destruction are left to PrunePassLists.
    std::erase_if(sequenceObjects_, [](GameObject* o) {
        if (o->destroyPending_ || !o->sequences_.empty()) return false;
        o->inSequenceList_ = false;
        return true;
    });
}

bool World::FlushDestroyed() {
    bool destroyedAny = false;
    // OnDestroy may destroy more objects; repeat until stable.
    for (int round = 0; round < 16 && anyDestroyPending_; ++round) {
        // Reset before the callbacks, so a mark made by one of them brings on another round.
        anyDestroyPending_ = false;
        std::vector<std::shared_ptr<GameObject>> dying;
        std::vector<std::shared_ptr<Component>> dead;  // kept alive until the lists let go
        for (const auto& o : objects_) {
            if (o->destroyPending_) {
                dying.push_back(o);
                continue;
            }
            // Single components destroyed on their own.
            for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_)) {
                if (!c->destroyPending_ || c->destroyed_) continue;
                // Set before the callbacks, so code they run already sees the component as
                // destroyed.
                c->destroyed_ = true;
                if (c->enabled_ && o->activeInHierarchy()) c->OnDisable();
                c->OnDestroy();
                std::erase(o->components_, c);
                dead.push_back(c);
                destroyedAny = true;
            }
        }
        for (const auto& o : dying) {
            o->StopAllSequences();
            for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_)) {
                if (c->destroyed_) continue;
                c->destroyed_ = true;
                c->OnDestroy();
            }
        }
        // Has to come while `dead` and `dying` still hold their contents, since the pruning looks
        // inside the components and objects.
        PrunePassLists();
        if (dying.empty()) continue;
        destroyedAny = true;
        for (const auto& o : dying) {
            // Only a surviving parent needs the child taken out; a dying parent has its whole
            // child list cleared below.
            if (o->parent_ && !o->parent_->destroyPending_)
                std::erase(o->parent_->children_, o.get());
            o->parent_ = nullptr;
            o->children_.clear();
        }
        for (const auto& o : dying) Unindex(*o);
        std::erase_if(objects_, [](const auto& o) { return o->destroyPending_; });
        // `dying` releases the objects here; their components go with them.
        for (const auto& o : dying) o->components_.clear();
    }
    return destroyedAny;
}

void World::DestroySceneObjects() {
    // Only root objects are examined, so kept_ set on a child has no effect here.
    for (const auto& o : objects_)
        if (!o->parent_ && !o->kept_) o->Destroy();
}

void World::Clear() {
    // Kept objects go too, unlike in DestroySceneObjects. The id counter is not reset, so objects
    // created afterwards still get higher ids.
    for (const auto& o : objects_) o->Destroy();
    FlushDestroyed();
    objects_.clear();
    byName_.clear();
}

}  // namespace engine
