/*
 * Plays named, timed states on an object: each late update takes at most one transition or else
 * moves the clip time on, calls the functions of the events passed, and applies the pose for the
 * resulting time. Enter is the single way into a state and resets the playback fields that
 * Advance, FireEvents and TakeTransition share. Event callbacks may call Play in the middle of an
 * advance, so generation_ tells the running code that its state has been left. States must be
 * added before events that name them, while transition targets are looked up only when taken.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Absorbs rounding in summed frame times: a clip of 1 s at 0.999995 s already counts as over.
constexpr float kTimeEpsilon = 1e-5f;
// Bounds the work when a very short looping clip meets a long frame.
constexpr int kMaxPlaysPerFrame = 1000;
// currentState() returns a reference, so the no-state case needs a string that outlives the call.
const std::string kNoState;
}  // namespace

// Adding a name again replaces the state in place, so indices held in current_ stay valid, but its
// earlier events are lost. Negative durations become 0.
void Animator::AddState(std::string name, float durationSeconds, bool loop, Pose pose) {
    State s{name, durationSeconds > 0 ? durationSeconds : 0, loop, std::move(pose), {}};
    const int existing = FindState(name);
    if (existing >= 0)
        states_[static_cast<std::size_t>(existing)] = std::move(s);
    else
        states_.push_back(std::move(s));
}

int Animator::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::AddEvent(const std::string& state, float timeSeconds, std::string function) {
    const int i = FindState(state);
    if (i < 0) {
        LogWarning("Animator \"" + gameObject().name() + "\" has no state \"" + state +
                   "\" for event \"" + function + "\"");
        return;
    }
    auto& events = states_[static_cast<std::size_t>(i)].events;
    events.push_back({timeSeconds > 0 ? timeSeconds : 0, std::move(function)});
    // The stable sort keeps events with equal times in the order they were added, which is the
    // order FireEvents calls them in.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.timeSeconds < b.timeSeconds; });
}

// The time is fixed from the duration at this call. For an unknown state the 0 is unused, as
// AddEvent warns and returns.
void Animator::AddEndEvent(const std::string& state, std::string function) {
    const int i = FindState(state);
    AddEvent(state, i >= 0 ? states_[static_cast<std::size_t>(i)].durationSeconds : 0,
             std::move(function));
}

void Animator::AddTransition(std::string from, std::string to, std::vector<Condition> conditions,
                             bool atEnd) {
    transitions_.push_back({std::move(from), std::move(to), std::move(conditions), atEnd});
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::RegisterEvent(std::string function, std::function<void()> callback,
                             const Component* owner) {
    Function f;
    f.callback = std::move(callback);
    // hasOwner tells a function registered without an owner, which stays callable, from one whose
    // owner has died, which Call removes.
    if (owner) {
        f.owner = owner->weak_from_this();
        f.hasOwner = true;
    }
    functions_[std::move(function)] = std::move(f);
}

const std::string& Animator::currentState() const {
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : kNoState;
}

bool Animator::Play(const std::string& state) {
    const int i = FindState(state);
    if (i < 0) {
        LogWarning("Animator \"" + gameObject().name() + "\" has no state \"" + state + "\"");
        return false;
    }
    Enter(i);
    return true;
}

void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    plays_ = 0;
    finished_ = false;
    fresh_ = true;
    // Remembers the frame of entry so that Advance adds no time until a later frame, and the state
    // is first posed at time 0.
    armedFrame_ = Engine::Get().clock().frameCount();
    ++generation_;
}

// Parameters that were never set read as 0 or false, so NotEquals 3 and IsFalse hold for them.
bool Animator::Holds(const Condition& c) const {
    switch (c.test) {
        case Condition::Test::Equals:
            return GetInteger(c.parameter) == c.value;
        case Condition::Test::NotEquals:
            return GetInteger(c.parameter) != c.value;
        case Condition::Test::Greater:
            return GetInteger(c.parameter) > c.value;
        case Condition::Test::Less:
            return GetInteger(c.parameter) < c.value;
        case Condition::Test::IsTrue:
            return GetBool(c.parameter);
        case Condition::Test::IsFalse:
            return !GetBool(c.parameter);
    }
    return false;
}

bool Animator::TakeTransition() {
    const std::string& here = currentState();
    for (const Transition& t : transitions_) {
        // An empty `from` matches every state except the target itself; otherwise such a
        // transition would restart its target each frame while its conditions held. Transitions
        // are tried in the order added and the first that fits wins.
        if (t.from.empty() ? t.to == here : t.from != here) continue;
        // A looping state never sets finished_, so one completed play is enough, and stays enough
        // until the next Enter.
        if (t.atEnd && plays_ < 1 && !finished_) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [&](const Condition& c) { return Holds(c); }))
            continue;
        const int to = FindState(t.to);
        if (to < 0) {
            LogWarning("Animator \"" + gameObject().name() + "\" has no state \"" + t.to + "\"");
            continue;
        }
        Enter(to);
        return true;
    }
    return false;
}

void Animator::Call(const std::string& function) {
    auto it = functions_.find(function);
    if (it != functions_.end() && it->second.hasOwner && it->second.owner.expired()) {
        functions_.erase(it);
        it = functions_.end();
    }
    if (it == functions_.end() || !it->second.callback) {
        LogWarning("Animator \"" + gameObject().name() + "\": no function \"" + function +
                   "\" for an event of \"" + currentState() + "\"");
        return;
    }
    auto callback = it->second.callback;  // the call may register or remove functions
    callback();
}

bool Animator::FireEvents(float from, float to) {
    const std::uint64_t generation = generation_;
    // Works on a copy, since a callback may add states or events and so move the originals.
    const auto events = states_[static_cast<std::size_t>(current_)].events;
    for (const Event& e : events) {
        // The window leaves out its start, except when fresh_: an event at 0.5 fires on the step
        // from 0.4 to 0.5 but not on 0.5 to 0.6. At the start of a play the window includes time
        // 0.
        const bool due = (fresh_ ? e.timeSeconds >= from : e.timeSeconds > from) &&
                         e.timeSeconds <= to + kTimeEpsilon;
        if (!due) continue;
        Call(e.function);
        // The callback entered a state, so the old state's remaining events are dropped and the
        // fresh_ set by Enter is left alone.
        if (generation_ != generation) return false;
    }
    fresh_ = false;
    return true;
}

// Splits a step at clip ends. With a looping 0.5 s clip at 0.4 s and a step of 0.3 s, events up to
// 0.5 fire, one play is counted, and the loop runs again from 0 to the leftover 0.2 s.
void Animator::Advance(float seconds) {
    if (current_ < 0 || finished_ || Engine::Get().clock().frameCount() <= armedFrame_) return;
    float from = time_;
    time_ += seconds;
    for (int guard = 0; guard < kMaxPlaysPerFrame; ++guard) {
        const State& s = states_[static_cast<std::size_t>(current_)];
        const float duration = s.durationSeconds;
        if (duration > 0 && time_ + kTimeEpsilon < duration) {
            FireEvents(from, time_);
            return;
        }
        // One play of the clip is over.
        const float leftover = duration > 0 && time_ > duration ? time_ - duration : 0.0f;
        // Read before FireEvents, because a callback that adds a state can leave `s` dangling. A
        // clip of zero length never loops and finishes on its first advance.
        const bool loop = s.loop && duration > 0;
        if (!FireEvents(from, duration)) return;
        ++plays_;
        if (!loop) {
            // Stops exactly at the end, so ApplyPose keeps evaluating the last moment of the clip.
            time_ = duration;
            finished_ = true;
            return;
        }
        time_ = leftover;
        from = 0;
        fresh_ = true;
    }
}

void Animator::ApplyPose() {
    PartOffsets offsets;
    if (current_ >= 0) {
        const State& s = states_[static_cast<std::size_t>(current_)];
        EvaluatePose(s.pose, time_, s.durationSeconds, offsets);
    }
    rig_.Apply(gameObject(), offsets, "Animator \"" + gameObject().name() + "\"");
}

void Animator::LateUpdate() {
    if (states_.empty()) return;
    // The default state is entered here, once states exist, and its index is clamped: 7 with three
    // states becomes 2.
    if (current_ < 0) Enter(std::clamp(default_, 0, static_cast<int>(states_.size()) - 1));
    if (!TakeTransition()) {
        const Clock& clock = Engine::Get().clock();
        const float seconds =
            (useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime()) * speed;
        // With zero or negative scaled time the clip stands still, yet transitions are still tried
        // and the pose is still applied.
        if (seconds > 0) Advance(seconds);
    }
    ApplyPose();
}

}  // namespace engine
