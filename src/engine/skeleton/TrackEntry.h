#pragma once

#include "engine/base/Event.h"
#include "engine/skeleton/data/SkeletonClip.h"

namespace Inkvale {

/// One playing or queued clip on a track. Its `AnimationState` owns it: keep a `Ref`, which reads as null from the end
/// of the frame in which the entry left its track.
class TrackEntry final : public Object {
public:
    TrackEntry(const SkeletonClip& clip, int trackIndex, bool isLooping)
        : clip(clip), trackIndex(trackIndex), isLooping(isLooping) {}

    const SkeletonClip& Animation() const { return clip; }
    int TrackIndex() const { return trackIndex; }
    bool IsLooping() const { return isLooping; }
    bool IsComplete() const { return trackTime >= clip.duration; }

    /// Seconds since it started, over all loops. To scrub a clip, set `timeScale` to 0 and write this.
    float TrackTime() const { return static_cast<float>(trackTime); }
    void SetTrackTime(float seconds) { trackTime = std::max(seconds, 0.0f); }

    float timeScale = 1;

    Event<TrackEntry*, const SkeletonEvent&> OnEvent;
    /// At the clip's end, and at the end of every loop; no longer once another entry has replaced this one.
    Event<TrackEntry*> OnComplete;
    /// It was cleared, or replaced and blended out. A queued entry that never started does not end.
    Event<TrackEntry*> OnEnd;

private:
    friend class AnimationState;

    /// The time at which to read the keys.
    float KeyTime() const;
    /// How far it has blended in, from 0 to 1.
    float Mix() const { return mixTimeLeft > 0 ? 1 - mixTimeLeft / clip.mixDuration : 1; }
    /// The track time of the next completion, or the present one when there is no other to come.
    double NextCompletionTime() const;

    const SkeletonClip& clip;
    int trackIndex;
    bool isLooping;
    double trackTime = 0;
    /// Notices have been given up to this track time.
    double noticedTime = -1;
    /// While queued: the track time of the entry before it at which it starts.
    double startTime = 0;
    float mixTimeLeft = 0;
    bool hasPosed = false;
};

}  // namespace Inkvale
