#pragma once

#include "engine/base/Event.h"
#include "ui/forcemeter/ForcemeterComponent.h"

namespace Inkvale {

class ForceMeterUiSettings;
class TrackEntry;
struct SkeletonEvent;

/// The machine's hit animations and the fill of its scale: the fill is a paused clip whose time only the stages' tweens
/// move. Each hit's animation starts the fill at its first event.
class ForcemeterAnimationComponent final : public ForcemeterComponent {
public:
    static constexpr int AnimationIndex = 0;
    static constexpr int FillAnimationIndex = 1;
    static constexpr int ElementsAnimationIndex = 2;

    static inline Event<int> OnProgressStartFill;
    static inline Event<int> OnProgressFinishFill;
    static inline Event<int> OnShouldApplyReward;

    void Enable() override;
    void Disable() override;
    /// Null, with a log line, for a clip that the machine lacks.
    Ref<TrackEntry> PlayAnimation(std::string_view name, bool loop, int track);

private:
    void Screen_OnShouldPlayHitAnimation(int stage);
    void Hit_OnEvent(TrackEntry* entry, const SkeletonEvent& event);
    void FillForcemeter(int stage);
    void FillAll(int stage);
    void FillStageOfAll(int stage, int last);
    void PlayReachedAnimation(int stage);
    void SetFillTime(float time);

    Ref<ForceMeterUiSettings> settings;
    Ref<TrackEntry> fillProgressTracker;
    Ref<TrackEntry> hitTracker;
    int currentIterationIndex = 0;
};

}  // namespace Inkvale
