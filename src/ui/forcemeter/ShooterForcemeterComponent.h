#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "presentation/effects/HeldEffect.h"
#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

class TrackEntry;
class Transform;
enum class LevelState;
struct SkeletonEvent;

/// The shooter at the force meter: it holds the mallet and swings it at every hit.
class ShooterForcemeterComponent final : public ShooterComponent {
public:
    static constexpr int AnimationIndex = 0;

    /// The swing has reached its lightning, at the hammer.
    static inline Event<Transform*> OnShouldEnableLightning;

    void StartGame() override;
    void Deinitialize() override;
    /// Null, with a log line, for a clip that the shooter lacks.
    /// The component keeps `callback`, which must not keep it alive.
    Ref<TrackEntry> PlayAnimation(std::string_view name, bool loop, Callback<> callback);

private:
    void Level_OnLevelStateChanged(LevelState state);
    void Screen_OnShouldPlayHitAnimation(int stage);
    void Swing_OnEvent(TrackEntry* entry, const SkeletonEvent& event);
    void Animation_OnComplete(TrackEntry* entry);
    void PlayIdle();
    void FinishSwing(int stage);

    Callback<> animationCallback;
    Ref<TrackEntry> animationTracker;
    HeldEffect effectHandler;
};

}  // namespace Inkvale
