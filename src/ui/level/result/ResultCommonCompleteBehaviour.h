#pragma once

#include <string>

#include "ui/level/result/ResultBehaviour.h"
#include "ui/level/result/ResultCurrencyData.h"
#include "ui/level/result/ResultPetCompleteBehaviour.h"

namespace Inkvale {

class AnimationEventsListener;
class Animator;
class Button;
class IDeinitializable;
class Image;
class LevelProgress;
class LoopedInvokeTimer;
class MeterScrollRect;
class RewardedVideoButton;
class Transform;
class VideoOffer;

/// The look of a won level: what it earned, the outfit's bar, and a video that multiplies the main currency by a
/// factor that falls while the player waits. It pays nothing itself: the level's decision has paid what it shows, and
/// the video's paid close, a decision of its own, is committed by the level's keeper as the close reports it.
class ResultCommonCompleteBehaviour : public ResultBehaviour {
public:
    using CurrencyData = ResultCurrencyData;

    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SceneObject> rootObject;
        Ref<SceneObject> headerRootObject;
        Ref<UiText> headerIndexText;

        Ref<SceneObject> skinBarRootObject;
        Ref<UiText> skinProgressText;
        Ref<Image> skinProgressFill;

        Ref<SceneObject> currencyRoot;
        std::vector<Ref<Transform>> currencyLines;
        std::vector<CurrencyData> currencyData;

        Ref<RewardedVideoButton> multiplyRewardButton;
        Ref<MeterScrollRect> multiplyRewardMeterScroll;
        /// Copied into the meter for each new amount.
        Ref<UiText> multiplyRewardText;
        Ref<SceneObject> gemMultiplyRewardButtonIcon;
        Ref<SceneObject> coinMultiplyRewardButtonIcon;

        Ref<Button> usualRewardButton;
        Ref<Animator> usualRewardButtonAnimator;
        Ref<UiText> usualRewardText;
        Ref<SceneObject> gemUsualRewardIcon;
        Ref<SceneObject> coinUsualRewardIcon;
        /// Shown when the level earned none of the main currency, and when it earned some.
        Ref<SceneObject> usualNextButtonRoot;
        Ref<SceneObject> currencyNextButtonRoot;
        /// The next button takes presses from the clip event "next_button" on.
        Ref<AnimationEventsListener> nextButtonEventsListener;
        /// The badges of the boosts of the skulls and of the season's points, authored hidden.
        Ref<SceneObject> uiHappyHoursLeague;
        Ref<SceneObject> uiHappyHoursSeasonEvent;
        ResultPetCompleteBehaviour::Data petBehaviourData;

        /// The badge of that field's name, or none.
        SceneObject* Badge(std::string_view field) const;
    };

    ResultCommonCompleteBehaviour(const Data& data, ResultScreen* resultScreen);

    void Enable() override;
    void Disable() override;
    void DeinitializeButtons() override;
    void Deinitialize() override { Disable(); }

protected:
    static LevelProgress& Progress();

    /// The main currency, which the video multiplies.
    virtual CurrencyType BonusCurrencyType() const { return CurrencyType::Simple; }
    virtual bool WasEarnedBonusCurrency() const;
    virtual bool IsProposalSkinAvailable() const;
    /// Also stores the seconds waited, from which the level's payout is computed.
    virtual std::string MultipliedRewardLabel(CurrencyType type);
    virtual std::string UsualRewardLabel(CurrencyType type);

    int passedSecondsAfterShowScreen = 0;

private:
    bool IsCurrencyBonusAvailable() const;
    bool IsShownInRows(CurrencyType type) const;

    void ShowLevelNumber();
    /// The boosts that events add to the currencies, in their order.
    void ShowBoosts();
    void HideBoosts();
    void ShowSkinProposal();
    void SetSkinProgress(float progress);
    void OfferCurrencyBonus();
    void PrepareNextButton();
    void ShowNextButton();
    void RefreshLabels();
    void RollMeterTo(const std::string& label);
    void RefreshCurrencyInfo();

    void StartCountdown();
    void StopCountdown();
    void Tick();
    void ClaimCurrencyBonus();
    void HideResult();

    Data data;
    std::shared_ptr<ResultPetCompleteBehaviour> petBehaviour;
    std::shared_ptr<VideoOffer> bonusOffer;
    std::shared_ptr<LoopedInvokeTimer> timeLeftRefreshTimer;
    std::vector<std::shared_ptr<IDeinitializable>> shownBoosts;
};

}  // namespace Inkvale
