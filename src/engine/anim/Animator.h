#pragma once
// Stand-in for a frame animator: states with clips (a duration and a procedural pose of the
// object's parts, see Pose.h), chosen by integer and bool parameters through a small
// transition table set up by the scene builder, and events at points of a clip that call a
// named function.
//
//   anim.AddState("Idle", 1.0f);
//   anim.AddState("Appear", 0.5f, false, Pose().Squash("coin", 0.3f));
//   anim.AddTransition("", "Appear", {Animator::IntEquals("state", 0)});
//   anim.AddEndEvent("Appear", "OnAppearEnd");
//   anim.RegisterEvent("OnAppearEnd", [this] { Init(); }, this);
//
// Contracts:
// - The first state added is the default (SetDefaultState changes it); it is entered on the
//   first update.
// - After the frame's updates the animator takes at most one transition: the first one, in the
//   order added, from the current state (or from any state, "") whose conditions all hold and,
//   for `atEnd` transitions, whose clip has played to its end once. A transition from any state
//   never re-enters the state it is in.
// - Time is scaled game time times `speed` (unscaled with useUnscaledTime); a disabled animator
//   is frozen. A state entered during a frame first counts time in the next frame.
// - An event whose function nobody registered logs a warning and is skipped. A callback
//   registered with an owner component is dropped once that component is gone.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/Pose.h"
#include "engine/anim/PoseRig.h"

namespace engine {

class Animator : public Component {
  public:
    struct Condition {
        enum class Test { Equals, NotEquals, Greater, Less, IsTrue, IsFalse };
        std::string parameter;
        Test test = Test::Equals;
        int value = 0;
    };
    [[nodiscard]] static Condition IntEquals(std::string parameter, int value) {
        return {std::move(parameter), Condition::Test::Equals, value};
    }
    [[nodiscard]] static Condition IntNotEquals(std::string parameter, int value) {
        return {std::move(parameter), Condition::Test::NotEquals, value};
    }
    [[nodiscard]] static Condition IntGreater(std::string parameter, int value) {
        return {std::move(parameter), Condition::Test::Greater, value};
    }
    [[nodiscard]] static Condition IntLess(std::string parameter, int value) {
        return {std::move(parameter), Condition::Test::Less, value};
    }
    [[nodiscard]] static Condition BoolIs(std::string parameter, bool value) {
        return {std::move(parameter), value ? Condition::Test::IsTrue : Condition::Test::IsFalse,
                0};
    }

    float speed = 1;
    bool useUnscaledTime = false;

    // Scene data.
    void AddState(std::string name, float durationSeconds, bool loop = true, Pose pose = {});
    void AddEvent(const std::string& state, float timeSeconds, std::string function);
    void AddEndEvent(const std::string& state, std::string function);
    // `from` "" means from any state.
    void AddTransition(std::string from, std::string to, std::vector<Condition> conditions,
                       bool atEnd = false);

    // Parameters; unknown ones read 0 / false.
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    [[nodiscard]] int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    [[nodiscard]] bool GetBool(const std::string& name) const;

    // Named functions that clip events call.
    void RegisterEvent(std::string function, std::function<void()> callback,
                       const Component* owner = nullptr);
    void UnregisterEvent(const std::string& function) { functions_.erase(function); }

    // Enters `state` now, from its start. False (and a warning) for an unknown state.
    bool Play(const std::string& state);
    // "" before the first update.
    [[nodiscard]] const std::string& currentState() const;
    // Seconds into the current play of the state's clip.
    [[nodiscard]] float stateTime() const { return time_; }

    void LateUpdate() override;

  private:
    struct Event {
        float timeSeconds = 0;
        std::string function;
    };
    struct State {
        std::string name;
        float durationSeconds = 1;
        bool loop = true;
        Pose pose;
        std::vector<Event> events;
    };
    struct Transition {
        std::string from, to;
        std::vector<Condition> conditions;
        bool atEnd = false;
    };
    struct Function {
        std::function<void()> callback;
        std::weak_ptr<const Component> owner;
        bool hasOwner = false;
    };

    [[nodiscard]] int FindState(const std::string& name) const;
    [[nodiscard]] bool Holds(const Condition& c) const;
    void Enter(int state);
    bool TakeTransition();
    void Advance(float seconds);
    // Fires the current state's events in (from, to]; false when a callback changed the state.
    bool FireEvents(float from, float to);
    void Call(const std::string& function);
    void ApplyPose();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::map<std::string, Function> functions_;
    int default_ = 0;
    int current_ = -1;
    float time_ = 0;
    int plays_ = 0;
    bool finished_ = false;
    bool fresh_ = true;  // events at the very start are still due
    std::uint64_t armedFrame_ = 0;
    std::uint64_t generation_ = 0;
    PoseRig rig_;
};

}  // namespace engine
