#pragma once

#include <memory>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/enums/CurrencyType.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Callback.h"
#include "engine/scene/Behaviour.h"
#include "events/monopoly/MonopolyTypes.h"

namespace Inkvale {

class CurrencyAnnouncerSettings;
class CurrencyReward;
class Image;
class MonopolyCurrencyAnnouncer;
class MonopolyVisualSettings;
class RectTransform;
class SkeletonGraphic;
class Timer;
class UiText;

/// The token that jumps from cell to cell. Standing, it now and then plays an emotion, never in the air.
class MonopolyCharacter final : public Behaviour, public IInitializable, public IDeinitializable {
public:
    using JumpDirection = MonopolyJumpDirection;

    static constexpr float EmotionAnimationDelay = 4.0f;
    static constexpr int MainAnimationIndex = 0;
    static constexpr int EmotionAnimationIndex = 0;

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    void PlayIdleEmotionAnimation();
    void PlayIdleAnimation();
    void PlayStartJumpAnimation();
    void PlayFinishJumpAnimation();
    /// To an anchored position: at once, or by a jump whose curves the direction picks.
    void MoveToPosition(Vector2 position, JumpDirection jumpDirection, Callback<> callback, bool isImmediately);

    /// The idle seconds counted towards the next emotion.
    float IdleSeconds() const;

private:
    void BehaviourLifecycle_OnUpdate(float deltaTime);
    RectTransform* Rect() const;

    Ref<SkeletonGraphic> skeletonGraphic;
    std::string idleAnimation;
    std::string jumpStartAnimation;
    std::string jumpFinishAnimation;
    std::vector<std::string> idleEmotionAnimations;
    Ref<MonopolyVisualSettings> settings;
    std::optional<VectorAnimation> moveAnimation;
    std::shared_ptr<Timer> emotionAnimationTimer;
};

/// How many laps are done of those that the last lap reward waits for.
class MonopolyLapsBar final : public Behaviour, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    void PlayAnimation(int lapsNumber, bool isImmediately);
    void RefreshText(int lapsNumber);

    /// The laps that complete the event, or 0.
    static int LastThreshold();

private:
    Ref<Transform> scaleLapsNumberRoot;
    Ref<UiText> lapsNumberText;
    Ref<Image> barFillImage;
    float lapsFillDuration = 0.3f;
    VectorAnimation lapsNumberScaleAnimation;
};

/// The "+" labels that rise from a cell when it pays, taken from a pool and given back when the board closes.
class MonopolyCurrencyAnnouncers final : public Object, public IInitializable, public IDeinitializable {
public:
    void Initialize() override;
    void Deinitialize() override;

    void PlayAnnouncer(Transform* root, const CurrencyReward& currencyReward);
    void PlayAnnouncer(Transform* root, CurrencyType currencyType, float amount);

    const std::vector<Ref<MonopolyCurrencyAnnouncer>>& Announcers() const { return announcers; }

private:
    Ref<CurrencyAnnouncerSettings> settings;
    std::vector<Ref<MonopolyCurrencyAnnouncer>> announcers;
};

}  // namespace Inkvale
