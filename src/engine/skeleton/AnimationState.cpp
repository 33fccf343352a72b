/*
 * Plays clips on numbered tracks, blends them into a skeleton's pose and reports what happened on
 * the way. Entries come in through `SetAnimation` and `AddAnimation`; each frame `Update` moves
 * their times and starts queued ones, and `Apply` then poses, ends the entries that are fully
 * covered and collects notices. Notices gather in one shared list and are raised only after the
 * work on the tracks is done, because handlers may call back in and change those tracks.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace Inkvale {

Ref<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool isLooping) {
    const SkeletonClip* clip = FindClip(name);
    return clip ? SetAnimation(track, *clip, isLooping) : nullptr;
}

Ref<TrackEntry> AnimationState::SetAnimation(int trackIndex, const SkeletonClip& clip, bool isLooping) {
    Track& track = TrackAt(trackIndex);
    const EntryPointer entry = Make<TrackEntry>(clip, trackIndex, isLooping);
    track.queued.clear();
    Start(track, entry);
    // Has to come last: a handler may grow `tracks`, which moves its elements and leaves `track`
    // dangling.
    GiveNotices();
    return entry;
}

Ref<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool isLooping, float delay) {
    const SkeletonClip* clip = FindClip(name);
    return clip ? AddAnimation(track, *clip, isLooping, delay) : nullptr;
}

Ref<TrackEntry> AnimationState::AddAnimation(int trackIndex, const SkeletonClip& clip, bool isLooping, float delay) {
    Track& track = TrackAt(trackIndex);
    if (track.playing.empty()) return SetAnimation(trackIndex, clip, isLooping);

    // The new entry follows the last one in line, so its start time is measured on that entry's
    // clock, not on its own.
    const TrackEntry& previous = *(track.queued.empty() ? track.playing : track.queued).back();
    const EntryPointer entry = Make<TrackEntry>(clip, trackIndex, isLooping);
    // With the previous entry's next completion at 1.0, a delay of 0 gives 1.0 and a delay of -0.2
    // gives 0.8, which leaves time to blend before the end.
    entry->startTime = delay > 0 ? delay : std::max(previous.NextCompletionTime() + delay, 0.0);
    track.queued.push_back(entry);
    return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
    Track& track = TrackAt(trackIndex);
    track.queued.clear();
    End(track, track.playing.size());
    GiveNotices();
}

void AnimationState::ClearTracks() {
    for (Track& track : tracks) {
        track.queued.clear();
        End(track, track.playing.size());
    }
    GiveNotices();
}

Ref<TrackEntry> AnimationState::Current(int track) const {
    if (track < 0 || track >= std::ssize(tracks) || tracks[track].playing.empty()) return nullptr;
    return tracks[track].playing.back();
}

void AnimationState::Update(float seconds) {
    for (Track& track : tracks) {
        // Goes before the advance, so that an entry started here also moves by this frame's time
        // in the loop below.
        StartDueEntry(track, seconds);
        for (const EntryPointer& entry : track.playing) {
            // A negative time scale plays backwards, but not past the start.
            entry->trackTime = std::max(entry->trackTime + seconds * entry->timeScale, 0.0);
            // Blending runs on the time passed in, untouched by the entry's own time scale, and
            // stops at exactly 0.
            entry->mixTimeLeft -= std::min(seconds, entry->mixTimeLeft);
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    Pose(skeleton);
    for (Track& track : tracks) {
        if (track.playing.empty()) continue;
        // An entry ends only after a pose in which it is fully covered: that pose puts back what it alone keyed.
        std::size_t covered = track.playing.size() - 1;
        while (covered > 0 && track.playing[covered]->Mix() < 1) --covered;
        // `covered` is now the newest entry that is fully mixed in, or 0. With mixes of 1, 1 and
        // 0.4 it is 1, so the first entry ends and the other two go on blending.
        End(track, covered);
        // Only the current entry reports events and completions; those that are blending out stay
        // silent.
        CollectNotices(track.playing.back());
    }
    GiveNotices();
}

// Catches up with clips that were started after the last pose, for example by a handler. It
// neither ends entries nor moves their noticed times, so the next `Apply` still reports
// everything.
bool AnimationState::ApplyStartedClips(Skeleton& skeleton) {
    if (!hasStartedClips) return false;
    Pose(skeleton);
    return true;
}

const SkeletonClip* AnimationState::FindClip(std::string_view name) const {
    const SkeletonClip* clip = data.FindAnimation(name);
    if (clip == nullptr) Log::Warning("{} has no animation \"{}\"", data.Path(), name);
    return clip;
}

AnimationState::Track& AnimationState::TrackAt(int index) {
    if (index >= std::ssize(tracks)) tracks.resize(index + 1);
    // A negative index does not grow the list; `at` throws for it.
    return tracks.at(index);
}

void AnimationState::Start(Track& track, EntryPointer entry) {
    // An entry that was never posed has left no mark on the skeleton, so there is nothing to blend
    // from: it ends at once. Setting two clips in a row thus blends from the one shown before
    // them.
    if (!track.playing.empty() && !track.playing.back()->hasPosed) {
        notices.push_back({Notice::Kind::End, track.playing.back()});
        track.playing.pop_back();
    }
    if (!track.playing.empty()) entry->mixTimeLeft = entry->clip.mixDuration;
    track.playing.push_back(std::move(entry));
    hasStartedClips = true;
}

void AnimationState::StartDueEntry(Track& track, float seconds) {
    // Entries are queued only behind a playing one, and clearing a track empties both lists, so a
    // track with a queue has a current entry.
    if (track.queued.empty()) return;
    // Judged by the noticed time, so that the current entry has reported its completion before it gives way.
    const double overshoot = track.playing.back()->noticedTime - track.queued.front()->startTime;
    if (overshoot < 0) return;

    EntryPointer next = track.queued.front();
    track.queued.erase(track.queued.begin());
    // The new entry makes up for the time by which its start was missed, but for no more than one
    // frame. If it was queued with a start time of 0.5 when the previous entry was already at 3,
    // it does not skip 2.5 seconds.
    next->trackTime += std::min<double>(overshoot, seconds) * next->timeScale;
    Start(track, std::move(next));
}

void AnimationState::End(Track& track, std::size_t count) {
    // The notice shares ownership, so the entry outlives its removal from the track until its
    // handlers have run.
    for (std::size_t i = 0; i < count; ++i) notices.push_back({Notice::Kind::End, track.playing[i]});
    track.playing.erase(track.playing.begin(), track.playing.begin() + static_cast<std::ptrdiff_t>(count));
}

void AnimationState::Pose(Skeleton& skeleton) {
    hasStartedClips = false;
    // Blending starts from the setup pose, so that it does not depend on the frames before.
    for (const Track& track : tracks) {
        for (const EntryPointer& entry : track.playing) {
            entry->hasPosed = true;
            // A lone entry has no other on its track to blend with, so its track needs no reset.
            if (track.playing.size() == 1) continue;
            for (const Timeline& timeline : entry->clip.timelines) timeline.Reset(skeleton);
        }
    }
    // Waits until every track has been reset; otherwise the reset of a higher track would wipe
    // what a lower one had just written. Later tracks write over earlier ones.
    for (const Track& track : tracks) PoseTrack(skeleton, track);
}

void AnimationState::PoseTrack(Skeleton& skeleton, const Track& track) {
    for (auto entry = track.playing.begin(); entry != track.playing.end(); ++entry) {
        const float time = (*entry)->KeyTime();
        const bool isCurrent = entry + 1 == track.playing.end();
        for (const Timeline& timeline : (*entry)->clip.timelines) {
            // Pictures cannot blend: the current entry's show at once.
            if (timeline.property == Timeline::Property::Show && !isCurrent) continue;
            // A newer entry blends over what it keys too; the rest has to fade out by itself.
            float weight = (*entry)->Mix();
            // If newer entries at mixes 0.5 and 0.2 both leave this property alone, the weight is
            // multiplied by 0.5 and 0.8. An entry that does key it takes nothing off here, as its
            // own timeline is applied on top later.
            for (auto newer = entry + 1; newer != track.playing.end(); ++newer) {
                if (!(*newer)->clip.Drives(timeline)) weight *= 1 - (*newer)->Mix();
            }
            timeline.Apply(skeleton, time, weight);
        }
    }
}

void AnimationState::CollectNotices(const EntryPointer& entry) {
    const double now = entry->trackTime;
    const double before = std::exchange(entry->noticedTime, now);
    const double duration = entry->clip.duration;
    // Open at the start and closed at the end, so a moment on the border of two frames is reported
    // once. When time runs backwards nothing counts as passed.
    const auto wasPassed = [&](double time) { return time > before && time <= now; };

    const bool loops = entry->isLooping && duration > 0;
    // A looping clip of length 1 that moves from 0.9 to 1.2 visits loops 0 and 1: first the events
    // up to 1.0, then the completion, then the events up to 1.2. A clip that does not loop, or has
    // no length, gets the single pass 0 and so completes once.
    const auto firstLoop = loops ? static_cast<std::int64_t>(std::max(before, 0.0) / duration) : 0;
    const auto lastLoop = loops ? static_cast<std::int64_t>(now / duration) : 0;
    for (std::int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
        const double start = static_cast<double>(loop) * duration;
        for (const SkeletonEvent& event : entry->clip.events) {
            if (wasPassed(start + event.time)) notices.push_back({Notice::Kind::Event, entry, &event});
        }
        if (wasPassed(start + duration)) notices.push_back({Notice::Kind::Complete, entry});
    }
}

void AnimationState::GiveNotices() {
    // A call from inside a handler returns here; the loop that is already running reaches the
    // notices it added.
    if (std::exchange(isGivingNotices, true)) return;
    // By index and by copy: handlers add notices.
    for (std::size_t i = 0; i < notices.size(); ++i) {
        const Notice notice = notices[i];
        TrackEntry* entry = notice.entry.get();
        switch (notice.kind) {
            case Notice::Kind::Event:
                entry->OnEvent.Raise(entry, *notice.event);
                OnEvent.Raise(entry, *notice.event);
                break;
            case Notice::Kind::Complete:
                entry->OnComplete.Raise(entry);
                OnComplete.Raise(entry);
                break;
            case Notice::Kind::End:
                entry->OnEnd.Raise(entry);
                OnEnd.Raise(entry);
                break;
        }
    }
    notices.clear();
    isGivingNotices = false;
}

}  // namespace Inkvale
