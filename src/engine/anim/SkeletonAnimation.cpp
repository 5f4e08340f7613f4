/*
 * Plays named clips on tracks and turns their current times into one summed pose for the figure's
 * parts. Starting a clip makes an Entry that refers to its clip by index; LateUpdate advances each
 * track, raises the loop and completion events, and then evaluates and applies all poses through
 * the rig. Listeners may start or stop clips in the middle of an advance, so every change of a
 * track's current entry raises its `generation`, and AdvanceTrack gives up when that number has
 * moved. A new entry also remembers its frame, so it gains no time before a later one.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/DrawOrdered.h"

namespace engine {

namespace {
constexpr float kTimeEpsilon = 1e-5f;  // a clip of N frames ends on frame N despite float sums
// Bounds the work when a tiny clip fits into one frame's time very many times.
constexpr int kMaxPlaysPerFrame = 1000;
// currentClip returns a reference, so the empty result needs a string that outlives the call.
const std::string kNoClip;

std::uint64_t CurrentFrame() {
    return Engine::HasCurrent() ? Engine::Get().clock().frameCount() : 0;
}
}  // namespace

std::string SkeletonAnimation::Who() const {
    return "SkeletonAnimation \"" + gameObject().name() + "\"";
}

void SkeletonAnimation::AddClip(std::string name, float durationSeconds, Pose pose, int playTimes) {
    // `name` is copied rather than moved because FindClip still needs it below. A negative play
    // count becomes 1, so MakeEntry can rely on the stored count being 0 or more.
    Clip clip{name, durationSeconds > 0 ? durationSeconds : 0, std::move(pose),
              playTimes < 0 ? 1 : playTimes};
    const int existing = FindClip(name);
    if (existing >= 0)
        clips_[static_cast<std::size_t>(existing)] = std::move(clip);
    else
        clips_.push_back(std::move(clip));
}

int SkeletonAnimation::FindClip(const std::string& name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

float SkeletonAnimation::ClipDuration(const std::string& name) const {
    const int i = FindClip(name);
    return i >= 0 ? clips_[static_cast<std::size_t>(i)].durationSeconds : 0.0f;
}

std::optional<SkeletonAnimation::Entry> SkeletonAnimation::MakeEntry(const std::string& name,
                                                                     int times) const {
    const int clip = FindClip(name);
    if (clip < 0) {
        LogWarning(Who() + " has no clip \"" + name + "\"");
        return std::nullopt;
    }
    Entry e;
    e.clip = clip;
    e.name = name;
    e.times = times < 0 ? clips_[static_cast<std::size_t>(clip)].playTimes : times;
    // AdvanceTrack skips the entry until the frame count has passed this value.
    e.armedFrame = CurrentFrame();
    return e;
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    const std::size_t index = static_cast<std::size_t>(track < 0 ? 0 : track);
    // Growing the vector can move the tracks, so a Track reference taken earlier must not be used
    // after a call that may grow it.
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    return tracks_[index];
}

const SkeletonAnimation::Track* SkeletonAnimation::FindTrack(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return &tracks_[static_cast<std::size_t>(track)];
}

void SkeletonAnimation::StartEntry(int track, Entry entry) {
    Track& t = TrackAt(track);
    t.current = std::move(entry);
    t.queue.clear();
    t.mixFrom.reset();
    // Tells an AdvanceTrack that is waiting on a listener that its entry has been replaced.
    ++t.generation;
}

bool SkeletonAnimation::PlayAnimation(const std::string& name, int times, int track) {
    auto entry = MakeEntry(name, times);
    if (!entry) return false;
    StartEntry(track, std::move(*entry));
    return true;
}

bool SkeletonAnimation::FadeIn(const std::string& name, float fadeSeconds, int times, int track) {
    auto entry = MakeEntry(name, times);
    if (!entry) return false;
    // Copied first, because StartEntry overwrites the current entry. It also clears mixFrom, so
    // the fade has to be set up after it.
    std::optional<Entry> previous = TrackAt(track).current;
    StartEntry(track, std::move(*entry));
    Track& t = TrackAt(track);
    if (previous && fadeSeconds > 0) {
        t.mixFrom = previous;
        // The old clip's time stands still during the fade; only its weight falls.
        t.mixFrom->frozen = true;
        t.mixSeconds = fadeSeconds;
        t.mixElapsed = 0;
    }
    return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop,
                                     float delaySeconds) {
    auto entry = MakeEntry(name, loop ? 0 : 1);
    if (!entry) return false;
    // The delay runs once the entry is current, so the clip's first pose already shows while it
    // waits.
    entry->delay = delaySeconds > 0 ? delaySeconds : 0;
    Track& t = TrackAt(track);
    // A finished clip that merely holds its last pose counts as idle, but not while others are
    // queued, which keeps their order.
    const bool idle = !t.current || (t.current->finished && t.queue.empty());
    if (idle) {
        StartEntry(track, std::move(*entry));
    } else {
        t.queue.push_back(std::move(*entry));
    }
    return true;
}

bool SkeletonAnimation::SetPoseAt(const std::string& name, float seconds, int track) {
    auto entry = MakeEntry(name, -1);
    if (!entry) return false;
    const float duration = clips_[static_cast<std::size_t>(entry->clip)].durationSeconds;
    float total = seconds > 0 ? seconds : 0;
    if (duration <= 0) {
        entry->time = 0;
    } else if (entry->times == 0) {
        entry->time = std::fmod(total, duration);
    } else {
        // For 2 plays of a 1 s clip, 1.25 s gives one play done and time 0.25. A request for 5 s
        // is cut to 2 s and shows the end of the clip, not its start.
        total = std::min(total, duration * static_cast<float>(entry->times));
        entry->playsDone = std::min(entry->times, static_cast<int>(total / duration));
        entry->time = entry->playsDone >= entry->times
                          ? duration
                          : total - duration * static_cast<float>(entry->playsDone);
    }
    entry->frozen = true;
    StartEntry(track, std::move(*entry));
    // Shows the pose now instead of at the next LateUpdate.
    ApplyPose();
    return true;
}

void SkeletonAnimation::Stop(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    t.current.reset();
    t.queue.clear();
    t.mixFrom.reset();
    ++t.generation;
    // Without this track in the sum, its parts return to rest unless another track moves them.
    ApplyPose();
}

void SkeletonAnimation::StopAll() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) Stop(static_cast<int>(i));
}

const std::string& SkeletonAnimation::currentClip(int track) const {
    const Track* t = FindTrack(track);
    return t && t->current ? t->current->name : kNoClip;
}

float SkeletonAnimation::trackTime(int track) const {
    const Track* t = FindTrack(track);
    return t && t->current ? t->current->time : 0.0f;
}

int SkeletonAnimation::playsDone(int track) const {
    const Track* t = FindTrack(track);
    return t && t->current ? t->current->playsDone : 0;
}

bool SkeletonAnimation::isPlaying(int track) const {
    const Track* t = FindTrack(track);
    // An entry still waiting out its delay counts as playing.
    return t && t->current && !t->current->finished && !t->current->frozen;
}

bool SkeletonAnimation::isCompleted(int track) const {
    const Track* t = FindTrack(track);
    return t && t->current && t->current->finished;
}

void SkeletonAnimation::SetDrawOrder(int order) {
    // Shifting by the difference keeps the parts' spacing: going from 0 to 10 takes parts at 1 and
    // 3 to 11 and 13.
    const int delta = order - drawOrder_;
    drawOrder_ = order;
    if (delta == 0) return;
    for (DrawOrdered* d : gameObject().GetComponentsInChildren<DrawOrdered>(true))
        d->SetDrawOrder(d->GetDrawOrder() + delta);
}

void SkeletonAnimation::SetSlotVisible(const std::string& part, bool visible) {
    if (GameObject* o = gameObject().FindDescendant(part))
        o->SetActive(visible);
    else
        LogWarning(Who() + " has no part \"" + part + "\"");
}

void SkeletonAnimation::StartNextQueued(int track) {
    Track& t = TrackAt(track);
    // With nothing queued, the finished entry stays current and so holds its last pose.
    if (t.queue.empty()) return;
    Entry next = std::move(t.queue.front());
    t.queue.pop_front();
    next.armedFrame = CurrentFrame();
    t.current = std::move(next);
    ++t.generation;
}

void SkeletonAnimation::AdvanceTrack(int track, float seconds) {
    const std::size_t index = static_cast<std::size_t>(track);
    {
        Track& t = tracks_[index];
        if (t.mixFrom) {
            // The fade has its own clock, which runs even while the new clip is delayed, frozen or
            // in its first frame.
            t.mixElapsed += seconds;
            if (t.mixElapsed >= t.mixSeconds) t.mixFrom.reset();
        }
        if (!t.current || t.current->frozen || CurrentFrame() <= t.current->armedFrame) return;
        Entry& e = *t.current;
        if (e.finished) {
            StartNextQueued(track);
            return;
        }
        if (e.delay > 0) {
            e.delay -= seconds;
            if (e.delay > 0) return;
            // Time beyond the delay goes to the clip: 0.25 s of delay and a step of 0.5 s leave
            // 0.25 s to play.
            seconds = -e.delay;
            e.delay = 0;
        }
        e.time += seconds;
    }
    for (int guard = 0; guard < kMaxPlaysPerFrame; ++guard) {
        // Listeners may play other clips (growing tracks_): look the track up afresh each time.
        Track& t = tracks_[index];
        Entry& e = *t.current;
        const float duration = clips_[static_cast<std::size_t>(e.clip)].durationSeconds;
        if (duration > 0 && e.time + kTimeEpsilon < duration) return;
        // Carrying the excess over keeps loops in time. An endless 0.1 s clip given 0.35 s ends
        // three plays and stands at 0.05 s.
        const float leftover = duration > 0 && e.time > duration ? e.time - duration : 0.0f;
        ++e.playsDone;
        const bool last = e.times > 0 && e.playsDone >= e.times;
        const bool handOver = !last && !t.queue.empty();
        // The last play stops exactly at the end, so the held pose is the final one.
        e.time = last ? duration : leftover;
        // Set before the events, so isCompleted is already true inside the listeners.
        if (last) e.finished = true;
        // A copy, since a listener may replace the entry or make tracks_ grow, leaving `e` and `t`
        // dangling.
        const std::string name = e.name;
        const std::uint64_t generation = t.generation;
        onLoopComplete.Invoke(name);
        // The listener started or stopped something on this track, so the remaining steps no
        // longer apply to it.
        if (tracks_[index].generation != generation) return;
        if (last) {
            onComplete.Invoke(name);
            if (tracks_[index].generation != generation) return;
        }
        if (last || handOver) {
            StartNextQueued(track);
            return;
        }
        if (duration <= 0) return;  // an endless clip of no length raises one loop per frame
    }
}

void SkeletonAnimation::ApplyPose() {
    PartOffsets total;
    for (const Track& t : tracks_) {
        if (!t.current) continue;
        const Clip& clip = clips_[static_cast<std::size_t>(t.current->clip)];
        PartOffsets offsets;
        EvaluatePose(clip.pose, t.current->time, clip.durationSeconds, offsets);
        if (t.mixFrom && t.mixSeconds > 0) {
            const Clip& from = clips_[static_cast<std::size_t>(t.mixFrom->clip)];
            PartOffsets previous;
            EvaluatePose(from.pose, t.mixFrom->time, from.durationSeconds, previous);
            // The weight is the new clip's share: 0.1 s into a 0.4 s fade gives a quarter new and
            // three quarters old.
            offsets = BlendOffsets(previous, offsets, Clamp01(t.mixElapsed / t.mixSeconds));
        }
        CombineInto(total, offsets);
    }
    // Applied even when the sum is empty, because that is what sends parts back to rest.
    rig_.Apply(gameObject(), total, Who());
}

void SkeletonAnimation::LateUpdate() {
    const Clock& clock = Engine::Get().clock();
    const float seconds =
        (useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime()) * timeScale;
    if (seconds > 0)
        for (std::size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(static_cast<int>(i), seconds);
    // Runs even when no time passes, so a clip started while the game is paused still shows its
    // first pose.
    ApplyPose();
}

}  // namespace engine
