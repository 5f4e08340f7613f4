#pragma once
// Stand-in for a skeletal-animation runtime. A figure has named clips, each with a duration and
// a procedural pose of the figure's parts (see Pose.h); playing a clip moves those parts.
//
//   skel.AddClip("Walk", 0.8f, Pose().Bob("body", 0.1f, 2).Swing("legL", 25, 2));
//   skel.PlayAnimation("Walk", 0);            // 0 plays for ever
//   skel.onComplete.AddListener([](const std::string& clip) { ... });
//
// Contracts:
// - A clip played `times` times raises onLoopComplete at the end of every play and onComplete
//   once, when it has played its count (never for endless clips). It then holds its last pose
//   until something else is played or a queued clip takes over.
// - Runs on scaled game time (frozen at time scale 0) times `timeScale`, unless
//   useUnscaledTime. A clip started during a frame first counts time in the next frame, so a
//   1 s clip started before frame 1 completes in frame 60.
// - Several tracks may play at once; their poses add up. Track 0 is the default.
// - A missing clip name logs a warning and changes nothing.
// - The figure's own transform is never moved; only its parts are. Poses are applied after the
//   frame's updates (SetPoseAt at once).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/Pose.h"
#include "engine/anim/PoseRig.h"
#include "engine/ui/EventList.h"

namespace engine {

class SkeletonAnimation : public Component {
  public:
    struct Clip {
        std::string name;
        float durationSeconds = 1;
        Pose pose;
        int playTimes = 1;  // the clip's own play count (0 = endless), used when none is asked for
    };

    float timeScale = 1;  // playback speed
    bool useUnscaledTime = false;
    EventList<const std::string&> onComplete;      // the clip played its count
    EventList<const std::string&> onLoopComplete;  // one play of the clip ended

    // Figure data; a clip of an existing name replaces it.
    void AddClip(std::string name, float durationSeconds, Pose pose = {}, int playTimes = 1);
    [[nodiscard]] bool HasClip(const std::string& name) const { return FindClip(name) >= 0; }
    // 0 for an unknown clip.
    [[nodiscard]] float ClipDuration(const std::string& name) const;
    [[nodiscard]] const std::vector<Clip>& clips() const { return clips_; }

    // Plays `name` from its start `times` times (0 = endless, -1 = the clip's own count),
    // replacing what the track played. False (and a warning) for an unknown clip.
    bool PlayAnimation(const std::string& name, int times = -1, int track = 0);
    bool SetAnimation(int track, const std::string& name, bool loop) {
        return PlayAnimation(name, loop ? 0 : 1, track);
    }
    // Queues `name` to start `delaySeconds` after the track's current clip has played its count
    // (after the current play of an endless clip); plays at once on an idle track.
    bool AddAnimation(int track, const std::string& name, bool loop, float delaySeconds = 0);
    // Plays `name`, blending from the previous pose of the track over `fadeSeconds`.
    bool FadeIn(const std::string& name, float fadeSeconds, int times = -1, int track = 0);
    // Shows the pose of `name` at `seconds` from its start and holds it there (time frozen)
    // until the next play. Past the end of a clip that repeats for ever it wraps around.
    bool SetPoseAt(const std::string& name, float seconds, int track = 0);
    // Ends the track; its parts go back to rest.
    void Stop(int track = 0);
    void StopAll();

    // The track's clip ("" when none), also while it holds its last pose.
    [[nodiscard]] const std::string& currentClip(int track = 0) const;
    // Seconds into the current play of the track's clip.
    [[nodiscard]] float trackTime(int track = 0) const;
    [[nodiscard]] int playsDone(int track = 0) const;
    // A clip is running: not finished, not held by SetPoseAt.
    [[nodiscard]] bool isPlaying(int track = 0) const;
    // The track's clip has played its count.
    [[nodiscard]] bool isCompleted(int track = 0) const;

    [[nodiscard]] int drawOrder() const { return drawOrder_; }
    // Moves the draw order of every drawn part of the figure by the change (see DrawOrdered.h).
    void SetDrawOrder(int order);

    // Shows or hides one part (a slot whose picture is never wanted).
    void SetSlotVisible(const std::string& part, bool visible);
    // Takes the parts' rest poses afresh (after the game rearranged them).
    void RefreshRestPose() { rig_.ForgetRest(); }

    void LateUpdate() override;

  private:
    struct Entry {
        int clip = -1;
        std::string name;
        int times = 1;  // 0 = endless
        int playsDone = 0;
        float time = 0;
        float delay = 0;
        bool frozen = false;
        bool finished = false;
        std::uint64_t armedFrame = 0;
    };
    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
        std::optional<Entry> mixFrom;
        float mixSeconds = 0;
        float mixElapsed = 0;
        std::uint64_t generation = 0;
    };

    [[nodiscard]] int FindClip(const std::string& name) const;
    [[nodiscard]] std::optional<Entry> MakeEntry(const std::string& name, int times) const;
    Track& TrackAt(int track);
    [[nodiscard]] const Track* FindTrack(int track) const;
    void StartEntry(int track, Entry entry);
    void StartNextQueued(int track);
    void AdvanceTrack(int track, float seconds);
    void ApplyPose();
    [[nodiscard]] std::string Who() const;

    std::vector<Clip> clips_;
    std::vector<Track> tracks_;
    PoseRig rig_;
    int drawOrder_ = 0;
};

}  // namespace engine
