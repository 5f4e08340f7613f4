/*
 * Implements an object's place in the tree and the life of its components and sequences. A change
 * of active flag or parent runs through RefreshActive, which caches the effective state and
 * carries it down to the children. Destruction is only marked here, and lookups and sequences
 * respect that mark. The world is told about new components, pending starts, destruction and
 * running sequences.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActive() {
    // Reads the parent's cached state, so a parent must be refreshed before its children.
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) {
        // Deactivation ends sequences for good; activating the object again does not resume them.
        for (auto& seq : sequences_) seq->Stop();
        sequences_.clear();
    } else {
        world_->MarkStartsPending();
    }
    // Works on a copy because OnEnable and OnDisable may change the component list; the shared
    // pointers keep each entry alive meanwhile.
    for (auto& c : std::vector<std::shared_ptr<Component>>(components_)) {
        if (c->destroyed_ || !c->enabled_) continue;
        if (now)
            c->OnEnable();
        else
            c->OnDisable();
    }
    for (GameObject* child : std::vector<GameObject*>(children_)) child->RefreshActive();
}

void GameObject::SetName(std::string name) {
    if (name != name_) world_->Rename(*this, std::move(name));
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshActive();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Walks up from the new parent before anything is changed, so a refused move leaves the tree
    // as it was, also where asserts are compiled out.
    for (GameObject* p = parent; p; p = p->parent_) {
        assert(p != this && "an object cannot become its own descendant");
        if (p == this) return;
    }
    // World values must be read before the parent link changes, since they depend on the old
    // parent.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotationZ();
    const Vec3 worldScale = transform_.lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    RefreshActive();
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotationZ(worldRot);
        // Divides out the new parent's scale: world scale 2 under a parent of scale 4 gives local
        // 0.5. An axis where the parent's scale is 0 keeps the world value, which avoids dividing
        // by zero.
        const Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        transform_.localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                                 ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                                 ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (GameObject* c : children_)
        if (c->name_ == name && !c->destroyPending_) return c;
    return nullptr;
}

GameObject* GameObject::FindDescendant(const std::string& pathOrName) const {
    const auto slash = pathOrName.find('/');
    if (slash != std::string::npos) {
        // For "A/B", A must be a direct child, but B may lie at any depth below it, because the
        // last part falls through to the plain name search.
        GameObject* child = FindChild(pathOrName.substr(0, slash));
        return child ? child->FindDescendant(pathOrName.substr(slash + 1)) : nullptr;
    }
    // Direct children win over deeper matches; after that each child's subtree is searched in
    // order.
    if (GameObject* c = FindChild(pathOrName)) return c;
    for (GameObject* c : children_)
        if (GameObject* d = c->FindDescendant(pathOrName)) return d;
    return nullptr;
}

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void GameObject::RegisterPasses(Component* component, bool update, bool fixedUpdate,
                                bool lateUpdate) {
    world_->AddToPasses(component, update, fixedUpdate, lateUpdate);
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
    // Owner and list entry are set before Awake, so Awake can already use gameObject().
    component->owner_ = this;
    components_.push_back(component);
    world_->MarkUnstarted(component);
    world_->MarkStartsPending();
    component->Awake();
    // Tested after Awake, which may have disabled the component or marked it for destruction.
    if (component->enabled_ && activeInHierarchy() && !component->destroyPending_)
        component->OnEnable();
}

void GameObject::Destroy() {
    if (destroyPending_) return;
    destroyPending_ = true;
    world_->anyDestroyPending_ = true;
    for (GameObject* child : children_) child->Destroy();
}

void GameObject::KeepAcrossScenes() {
    // The flag lives on the root, so keeping a child keeps its whole tree.
    Root().kept_ = true;
}

bool GameObject::keptAcrossScenes() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->kept_;
}

SequenceHandle GameObject::StartSequence(Sequence sequence) {
    auto s = std::make_shared<Sequence>(std::move(sequence));
    // The caller still gets a handle, but to a stopped sequence that is never queued.
    if (destroyPending_ || !activeInHierarchy()) {
        s->Stop();
        return {s};
    }
    sequences_.push_back(s);
    world_->AddSequenceObject(this);
    s->Begin(world_->currentFrame(), world_->inEndOfFrame());
    return {s};
}

void GameObject::StopAllSequences() {
    for (auto& s : sequences_) s->Stop();
    sequences_.clear();
}

void GameObject::AdvanceSequences(Sequence::Phase phase, std::uint64_t frame, double gameDelta,
                                  double realDelta) {
    if (sequences_.empty()) return;
    // A step may start or stop sequences of this object: walk a snapshot.
    const auto snapshot = sequences_;
    for (const auto& s : snapshot) {
        // A step may have destroyed this object, in which case the remaining sequences do not run.
        if (destroyPending_) return;
        s->Advance(phase, frame, gameDelta, realDelta);
    }
    // Prunes the live list, not the snapshot, so sequences started during the walk remain for the
    // next call.
    std::erase_if(sequences_, [](const auto& s) { return s->finished(); });
}

}  // namespace engine
