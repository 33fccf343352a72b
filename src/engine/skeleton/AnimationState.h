#pragma once

#include "engine/base/Ref.h"
#include "engine/skeleton/TrackEntry.h"

namespace Inkvale {

class Skeleton;
class SkeletonData;

/// The clips that play on a skeleton, on numbered tracks; where two key the same thing, the higher track wins. Notices
/// go to the entry's handlers first, then to the state's, and handlers may change the tracks.
class AnimationState final : public Object {
public:
    explicit AnimationState(const SkeletonData& data) : data(data) {}

    /// Replaces what plays and waits on the track, blending from it. An unknown name is logged and gives null.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool isLooping);
    Ref<TrackEntry> SetAnimation(int track, const SkeletonClip& clip, bool isLooping);

    /// Queues a clip. A delay above 0 counts from the start of the entry before it, any other from that entry's next
    /// completion. On an empty track the clip starts at once.
    Ref<TrackEntry> AddAnimation(int track, std::string_view name, bool isLooping, float delay = 0);
    Ref<TrackEntry> AddAnimation(int track, const SkeletonClip& clip, bool isLooping, float delay = 0);

    /// Clearing leaves the skeleton as it is posed.
    void ClearTrack(int track);
    void ClearTracks();

    /// A clip that has completed stays current, and holds its last pose.
    Ref<TrackEntry> Current(int track) const;

    /// Advances the entries and starts those that are due.
    void Update(float seconds);
    /// Writes the bones' local poses and the slots, then gives the notices that are due.
    void Apply(Skeleton& skeleton);
    /// Poses the skeleton, without notices, if a clip was started since it was last posed; tells whether it did.
    bool ApplyStartedClips(Skeleton& skeleton);

    Event<TrackEntry*, const SkeletonEvent&> OnEvent;
    Event<TrackEntry*> OnComplete;
    Event<TrackEntry*> OnEnd;

private:
    using EntryPointer = std::shared_ptr<TrackEntry>;

    struct Track {
        /// The last is current; the others are blending out.
        std::vector<EntryPointer> playing;
        std::vector<EntryPointer> queued;
    };

    struct Notice {
        enum class Kind { Event, Complete, End };

        Kind kind;
        EntryPointer entry;
        const SkeletonEvent* event = nullptr;
    };

    const SkeletonClip* FindClip(std::string_view name) const;
    Track& TrackAt(int index);
    void Start(Track& track, EntryPointer entry);
    void StartDueEntry(Track& track, float seconds);
    void End(Track& track, std::size_t count);
    void Pose(Skeleton& skeleton);
    static void PoseTrack(Skeleton& skeleton, const Track& track);
    void CollectNotices(const EntryPointer& entry);
    void GiveNotices();

    const SkeletonData& data;
    std::vector<Track> tracks;
    std::vector<Notice> notices;
    bool isGivingNotices = false;
    bool hasStartedClips = false;
};

}  // namespace Inkvale
