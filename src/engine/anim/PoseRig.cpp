/*
 * Gathers offsets by part name and writes them onto a figure's parts. EvaluatePose, CombineInto
 * and BlendOffsets build the list; PoseRig::Apply first returns parts that dropped out of it to
 * rest, then finds and places the listed ones. Find records a part's rest values when it first
 * resolves the name, and Put computes from those, so repeated calls do not accumulate.
 */
#include "engine/anim/PoseRig.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/tween/Fadeable.h"

namespace engine {

namespace {

// The pointer is good only until the next call that adds a name, since the list may reallocate.
PartOffset* Slot(PartOffsets& list, const std::string& name) {
    for (auto& [n, o] : list)
        if (n == name) return &o;
    list.emplace_back(name, PartOffset{});
    return &list.back().second;
}

const PartOffset* Lookup(const PartOffsets& list, const std::string& name) {
    for (const auto& [n, o] : list)
        if (n == name) return &o;
    return nullptr;
}

}  // namespace

void EvaluatePose(const Pose& pose, float seconds, float durationSeconds, PartOffsets& out) {
    for (const auto& m : pose.motions())
        Pose::Evaluate(m, seconds, durationSeconds, *Slot(out, m.part));
}

void CombineInto(PartOffsets& a, const PartOffsets& b) {
    for (const auto& [name, o] : b) {
        PartOffset* slot = Slot(a, name);
        *slot = Combine(*slot, o);
    }
}

PartOffsets BlendOffsets(const PartOffsets& a, const PartOffsets& b, float t) {
    PartOffsets out;
    for (const auto& [name, o] : a) {
        // A part on one side only is blended with a neutral offset: a height of 0.4 found just in
        // `a` becomes 0.3 at t = 0.25.
        const PartOffset* other = Lookup(b, name);
        out.emplace_back(name, Blend(o, other ? *other : PartOffset{}, t));
    }
    for (const auto& [name, o] : b)
        if (!Lookup(a, name)) out.emplace_back(name, Blend(PartOffset{}, o, t));
    return out;
}

PoseRig::Part* PoseRig::Find(GameObject& figure, const std::string& name, const std::string& who) {
    for (auto& p : parts_)
        if (p.name == name) {
            if (p.object) return &p;
            break;
        }
    // The cached object is gone, or the name was never resolved. Dropping the entry makes the rest
    // pose come from the object found now. A missing name is searched for on each call, so a part
    // created later is picked up, but it is warned about once.
    std::erase_if(parts_, [&](const Part& p) { return p.name == name; });
    GameObject* object = name.empty() ? nullptr : figure.FindDescendant(name);
    if (!object) {
        if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) {
            missing_.push_back(name);
            LogWarning(who + ": figure \"" + figure.name() + "\" has no part \"" + name + "\"");
        }
        return nullptr;
    }
    Part part;
    part.name = name;
    part.object = ObjectHandle(object);
    part.position = object->transform().localPosition;
    part.euler = object->transform().localEulerAngles;
    part.scale = object->transform().localScale;
    if (const auto* f = object->GetComponent<Fadeable>()) {
        part.alpha = f->GetAlpha();
        part.hasAlpha = true;
    }
    parts_.push_back(std::move(part));
    return &parts_.back();
}

void PoseRig::Put(Part& part, const PartOffset& o) {
    GameObject* object = part.object.get();
    if (!object) return;
    Transform& t = object->transform();
    // Overwrites whatever the game set on a moved part since the last call; the rest values are
    // the base, not the current transform.
    t.localPosition = part.position + o.position;
    t.localEulerAngles = part.euler + o.euler;
    t.localScale = {part.scale.x * o.scale.x, part.scale.y * o.scale.y, part.scale.z * o.scale.z};
    if (part.hasAlpha)
        if (auto* f = object->GetComponent<Fadeable>()) f->SetAlpha(part.alpha * o.alpha);
}

void PoseRig::Apply(GameObject& figure, const PartOffsets& offsets, const std::string& who) {
    // Parts that no clip moves any more go back to rest once, then are the game's again.
    for (auto& p : parts_)
        if (p.moved && !Lookup(offsets, p.name)) {
            Put(p, PartOffset{});
            p.moved = false;
        }
    for (const auto& [name, o] : offsets) {
        Part* part = Find(figure, name, who);
        if (!part) continue;
        Put(*part, o);
        // Marks the part for the return to rest in a later Apply or Reset.
        part->moved = true;
    }
}

void PoseRig::Reset() {
    for (auto& p : parts_) {
        if (p.moved) Put(p, PartOffset{});
        p.moved = false;
    }
}

void PoseRig::ForgetRest() {
    // Must come before the clear; otherwise the next Find would record a displaced part as its
    // rest pose.
    Reset();
    parts_.clear();
}

}  // namespace engine
