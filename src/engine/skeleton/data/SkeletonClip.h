#pragma once

#include "engine/skeleton/data/Timeline.h"

namespace Inkvale {

/// A named moment of a clip.
struct SkeletonEvent {
    float time = 0;
    std::string name;
};

/// One animation of a rig.
struct SkeletonClip {
    bool Drives(const Timeline& timeline) const {
        return std::ranges::any_of(timelines, [&](const Timeline& own) { return own.DrivesSameAs(timeline); });
    }

    std::string name;
    /// In seconds; 0 for a still pose.
    float duration = 0;
    /// The keys start again after this long, so that a clip can repeat them.
    float period = 0;
    /// How long it takes to blend in over the clip that it replaces.
    float mixDuration = 0;
    std::vector<Timeline> timelines;
    /// In order of time.
    std::vector<SkeletonEvent> events;
};

}  // namespace Inkvale
