/*
 * Declares the lock line that the track places by row index or by plain height, at once or with a
 * hide, slide and show sequence. Initialize supplies the measures and settings that the index form
 * and the animated form depend on, and Deinitialize ends the slides. The methods taking a string
 * are also the ones offered to animation clips.
 */
#pragma once

#include <vector>

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Animator;
class RectTransform;
class SeasonEventVisualSettings;
class SkeletonGraphic;
class Transform;

/// The line, with its lock and the shade below it, that covers the rows of the track not reached yet.
class UiSeasonEventLockLine final : public Behaviour, public IClipEventReceiver {
public:
    static constexpr std::string_view ShowKey = "Show";
    static constexpr std::string_view HideKey = "Hide";
    // Besides being a trigger, this key makes SetPosition use the tutorial delay.
    static constexpr std::string_view ShortHideKey = "ShortHide";
    // Sent alone when the line is placed at once, with no hide before it.
    static constexpr std::string_view ForceShowKey = "ForceShow";

    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;

    void Initialize(float elementsHeight, float topOffset);
    void Deinitialize();
    void SetPosition(float targetPositionY, bool isImmediately, std::string_view showAnimationKey,
                     std::string_view hideAnimationKey);
    void SetPositionByIndex(int levelRewardelementIndex, bool isImmediately);
    float CalculateTargetPositionY(int levelRewardelementIndex) const;
    void SetupLockBackgroundHeight(float value);
    void SetFxEnabled(bool enabled) { isFxEnabled = enabled; }
    RectTransform* IconLockRoot() const;
    void PlayAnimation(const std::string& anim);
    void PlayUnlockFx();
    void PlayFx(const std::string& fxKey);
    void PlaySfx(const std::string& key);
    /// Where the line stands now.
    float PositionY() const;

private:
    // Moved together to the same y while each keeps its own x; null entries are skipped.
    std::vector<Ref<RectTransform>> lockLineRoots;
    Ref<RectTransform> lockBackground;
    // Added after the height has been raised to the canvas height.
    float lockBackgroundAdditionalHeight = 0.0f;
    Ref<Animator> animator;
    Ref<SkeletonGraphic> lockSkeletonAnimation;
    Ref<Transform> fxRoot;

    Ref<SeasonEventVisualSettings> settings;
    float elementsHeight = 0.0f;
    float topOffset = 0.0f;
    // Effects stay off until Initialize turns them on, so SetFxEnabled(false) has to come after it
    // to last.
    bool isFxEnabled = false;
};

}  // namespace Inkvale
