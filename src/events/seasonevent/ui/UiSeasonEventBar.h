#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Animator;
class AnimationEventsListener;
class Image;
class RectTransform;
class SeasonEventProposeController;
class Transform;
class UiText;

/// The season's points bar: the level being filled, the points in it over its size, and the next level's mark. It
/// plays a gain lap by lap, and calls back when the lap that holds the newest reward has filled.
class UiSeasonEventBar final : public Behaviour {
public:
    /// The one-shot listener that the last lap's "NextLevel" clip calls.
    static constexpr std::string_view NextLevelEventId = "NextLevel";

    void Fields(FieldVisitor& visit) override;

    void Initialize();
    void Deinitialize();
    void PlayAnimation(float previousCurrencyValue, float currentCurrencyValue, Callback<> onLastLapFilledCallback,
                       Callback<> onBarWouldNotFill);
    /// Holds the fill and the steps that wait for it.
    void Pause();
    void Resume();
    void RefreshVisual(int nextLevel);
    void RefreshText(int nextLevel, int point, int maxPoint);
    RectTransform* LevelBackImage() const;
    float FillAmount() const;

private:
    bool IsMainRewardClaimed() const;
    void PlayLap(int beginLap, int endLap);
    void LapStart(int beginLap, int endLap, int endPoints, int span);
    void LapFilled(int beginLap, int endLap);
    void SetFill(float amount);

    Ref<Transform> scaleLapsNumberRoot;
    Ref<Transform> shineRoot;
    Ref<Image> shineImage;
    Ref<Image> levelBackImage;
    Ref<UiText> lapsNumberText;
    Ref<UiText> totalKeysNumberText;
    Ref<Image> barFillImage;
    Ref<Animator> animatorBar;
    Ref<AnimationEventsListener> animationEvents;

    Ref<SeasonEventProposeController> controller;
    Callback<> onLastLapFilled;
    Callback<> onWouldNotFill;
    int previousPoints = 0;
    int currentPoints = 0;
    float fillWidth = 0.0f;
};

}  // namespace Inkvale
