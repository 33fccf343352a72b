/*
 * Describes one showing of a result screen and declares the screen that plays it. The caller fills
 * a settings record, `Initialize` takes it through the `IResultUnlockSettings` interface, and news
 * travels back through `std::function` callbacks for stars, coins, completion and hiding. The
 * screen has a stars part and a coins part and can switch between them in both directions; each
 * part has its own video button, whose outcomes arrive as handler calls. The settings are held as
 * const, so whatever changes during a showing lives in the screen's own members.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/tween/Sequence.h"
#include "engine/base/Object.h"
#include "foundation/data/AbTestRvSettings.h"
#include "foundation/data/AdActionResultType.h"
#include "uikit/items/IAdvertisedScreenSettings.h"
#include "uikit/items/UiScreen.h"
#include "uikit/screens/SoundSettings.h"

namespace Inkvale {
// Only the names are needed here, for `Ref` members and pointer parameters. Code that calls into
// these types has to include their headers itself.
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class Sprite;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class CompositeRewardedVideoButton;
class MoneyWidget;

// The values are written out, so a name added between two others leaves the existing numbers as
// they are.
INKVALE_ENUM(StarsRewardType, None = 0, Builder = 1, Content = 2);

/// The front and back pictures of a reward target.
struct RewardImageSettings {
    Ref<Sprite> rewardImage;
    Ref<Sprite> rewardBackImage;
};

// The base is virtual so that a class which implements several settings interfaces can share a
// single `IScreenSettings` between them. That works only where the other interfaces inherit it
// virtually too; with a second, separate copy, a conversion to `IScreenSettings*` would be
// ambiguous.
class IResultUnlockSettings : public virtual IScreenSettings {
public:
    virtual int CurrentStarsCount() const = 0;
    virtual int StarsReward() const = 0;
    virtual int CurrentShapeStarsCount() const = 0;
    // A callable, where the current count is a plain number: it is evaluated when it is invoked,
    // so it can answer for a state that did not exist yet when the settings were filled.
    // `NextRewardImageSettings` follows the same pattern for the pictures.
    virtual const std::function<int()>& NextShapeStarsCount() const = 0;
    virtual int CoinsReward() const = 0;
    virtual const RewardImageSettings& GetRewardImageSettings() const = 0;
    virtual const std::function<RewardImageSettings()>& NextRewardImageSettings() const = 0;
    virtual int CoinsRewardMultiplier() const = 0;
    virtual bool FirstShowStarsReward() const = 0;
    virtual StarsRewardType GetStarsRewardType() const = 0;
    virtual bool FillBuilderRewardSettings() const = 0;
    virtual int GetCurrency() const = 0;
    // The callbacks come back by reference, so the reference is good only while the settings
    // object lives. They may also be empty, as they are by default in the record below, and
    // invoking an empty `std::function` throws `std::bad_function_call`.
    virtual const std::function<void(int)>& OnGetStars() const = 0;
    virtual const std::function<void(int)>& OnGetCoins() const = 0;
    virtual const std::function<void()>& OnRewardComplete() const = 0;
    virtual const std::function<void()>& OnHide() const = 0;
};

/// The kit's record: coins first, then stars towards the builder's next item, with interstitials around the screen.
class ResultUnlockSettings : public Object,
                             public IResultUnlockSettings,
                             public IBeforeScreenSettings,
                             public IAfterScreenSettings {
public:
    int CurrentStarsCount() const override { return currentStarsCount; }
    int StarsReward() const override { return starsReward; }
    int CurrentShapeStarsCount() const override { return currentShapeStarsCount; }
    const std::function<int()>& NextShapeStarsCount() const override { return nextShapeStarsCount; }
    int CoinsReward() const override { return coinsReward; }
    int CoinsRewardMultiplier() const override { return coinsRewardMultiplier; }
    // This answer and the next two are fixed, with no field behind them. A showing that starts
    // with the stars or aims at another target needs another implementation of the interface.
    bool FirstShowStarsReward() const override { return false; }
    StarsRewardType GetStarsRewardType() const override { return StarsRewardType::Builder; }
    bool FillBuilderRewardSettings() const override { return true; }
    const RewardImageSettings& GetRewardImageSettings() const override { return rewardImageSettings; }
    const std::function<RewardImageSettings()>& NextRewardImageSettings() const override {
        return nextRewardImageSettings;
    }
    // The one callable that the record invokes itself, hence the test: without a source the
    // balance reads as 0. The other callables are handed out untested.
    int GetCurrency() const override { return getCurrency ? getCurrency() : 0; }
    const std::function<void(int)>& OnGetStars() const override { return onGetStars; }
    const std::function<void(int)>& OnGetCoins() const override { return onGetCoins; }
    const std::function<void()>& OnRewardComplete() const override { return onRewardComplete; }
    const std::function<void()>& OnHide() const override { return onHide; }
    std::string BeforeScreenAdPlacement() const override { return "BeforeResult"; }
    bool ShouldUseTransitionOnInterstitial() const override { return false; }
    int TransitionViewIndex() const override { return 0; }
    std::string AfterScreenAdPlacement() const override { return "AfterResult"; }

    // Public fields with neutral defaults: a record that is left unfilled describes a round with
    // no stars and no coins.
    int currentStarsCount = 0;
    int starsReward = 0;
    int currentShapeStarsCount = 0;
    std::function<int()> nextShapeStarsCount;
    int coinsReward = 0;
    // 1 and not 0, because it is a factor: 50 coins times 1 stay 50, while a forgotten 0 would
    // wipe the reward out.
    int coinsRewardMultiplier = 1;
    RewardImageSettings rewardImageSettings;
    std::function<RewardImageSettings()> nextRewardImageSettings;
    std::function<int()> getCurrency;
    std::function<void(int)> onGetStars;
    std::function<void(int)> onGetCoins;
    std::function<void()> onRewardComplete;
    std::function<void()> onHide;
};

/// Flies a handful of copies from a start to its own target.
class CoinsFlightController final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    // The length of both flight phases together, 0.3 + 0.5 = 0.8 with the defaults. `scaleTime` is
    // not part of the sum, so a change to it does not move this result.
    float AnimationTime() const { return flightOutTime + flightTime; }
    void ProcessCoinsAnimation(Transform* startTransform, Callback<> onFinished);

private:
    void OnDisable() override;
    void Finish();

    Ref<Transform> targetRoot;
    Ref<SceneObject> coinTemplate;
    Curve flightOutCure;
    float flightOutTime = 0.3f;
    Curve flightCurve;
    float flightTime = 0.5f;
    float scaleTime = 0.2f;
    int flyingCoinsCount = 5;
    float movementRandomSide = 60;

    std::vector<Ref<SceneObject>> coins;
    Sequence flight;
    // A list and not a single callback, so the callbacks of several `ProcessCoinsAnimation` calls
    // can wait at the same time.
    std::vector<Callback<>> pending;
};

/// After a won round: the round's stars turn into progress towards the next reward, and its coins, which a video
/// multiplies, fly into the counter. Which part comes first is the settings' choice.
class UiScreenResultUnlock final : public UiScreen {
public:
    // Both names are `const char*`. Comparing them with `==` against another C string compares
    // addresses, so go through `std::string` or `std::string_view` to compare the text.
    static constexpr auto StarsRewardName = "stars";
    static constexpr auto CoinsRewardName = "coins";
    static constexpr int StarsRewardCount = 3;

    // Keeps the parts of one star together. It has a `Fields` of its own because it is a plain
    // struct and not a `Behaviour` with an inherited one.
    struct LevelCompleteStar {
        void Fields(FieldVisitor& visit);
        Ref<Image> back;
        Ref<Image> icon;
        Ref<ParticleSystem> particle;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    /// Throws unless the settings are an `IResultUnlockSettings`.
    void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;

    /// Once per showing; it ends every delay still pending.
    virtual void Hide();
    // Returned by value: a caller sees the state of this moment and has to ask again after a
    // change.
    int StarsToUnlock() const { return starsToUnlock; }
    int CurrentStars() const { return currentStarsCount; }
    bool IsStarsRewardActive() const { return isStarsRewardActive; }
    /// The builder's next price; -1 when every item is built or there is no builder.
    static int BuilderNextUnlockPrice();

private:
    // Private overrides still run when they are called through the base class, since access is
    // checked against the type that the caller uses. Code that holds this screen type cannot call
    // them directly.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StarsProgress();
    void SetStars();
    void UpdateProgress(int starIndex);
    void PlayStarsEffect(int starIndex);
    void FillRewardProgress(int starsCount);
    void GiveRewardToUser();
    void CompleteReward();
    void SwitchScreenComponents(bool isStarsPart);
    void SetRewardImage(Sprite* front, Sprite* back);
    void StartBonusStarsAnimation();
    void SwitchStarsToCoins();
    void SwitchCoinsToStars();
    void SetStarsRewardAvailability();
    void SetFill(int count);
    void Pulse();
    void TakeCoins();
    // The parameters match `RewardedVideoButton::OnRewardedVideoButtonShow`. That event is raised
    // for failed and skipped videos too, with the placement's reward filled in each time, so
    // `reward` alone does not mean that something was earned: `result` decides.
    void CoinsRewardedButton_OnRewardButtonClick(RewardedVideoShowingAdsState state, AdActionResultType result,
                                                 float reward);
    void StarsRewardedButton_OnRewardButtonClick(RewardedVideoShowingAdsState state, AdActionResultType result,
                                                 float reward);
    // A composite button raises the same skip event from its ordinary skip button and from its
    // composite one, so one handler for each part covers both.
    void CoinsRewardedButton_OnSkipButtonClick();
    void StarsRewardedButton_OnSkipButtonClick();
    void BuilderButton_OnClick();
    void MoneyWidget_OnFlightEnd();

    Ref<SceneObject> starsRoot;
    std::vector<LevelCompleteStar> stars;
    Curve starsScaleCurve;
    float starsAnimationDuration = 0.3f;
    float starsAnimationTimeOffset = 0.1f;
    Ref<CoinsFlightController> starsFlightController;
    Ref<CompositeRewardedVideoButton> coinsRewardedButton;
    Ref<CompositeRewardedVideoButton> starsRewardedButton;
    Ref<SceneObject> coinsRewardedButtonObject;
    Ref<SceneObject> starsRewardedButtonObject;
    Ref<Inkvale::CanvasGroup> coinsRewardButtonGroup;
    Ref<Inkvale::CanvasGroup> starsRewardButtonGroup;
    float buttonShowHideDelay = 0.2f;
    Ref<UiText> moneyRewardMultiplierLabel;
    Ref<Button> starsContinueButton;
    Ref<Button> coinsContinueButton;
    Ref<Button> builderButton;
    bool showValuesOnButtons = false;
    Ref<UiText> starsRewardedCount;
    Ref<UiText> starsFreeCount;
    Ref<UiText> coinsFreeCount;
    Ref<SceneObject> starsRewardRoot;
    Ref<Transform> shapeImageTransform;
    Ref<Image> rewardImage;
    Ref<Image> rewardBackImage;
    Ref<UiText> starsCountLabel;
    Curve receiveCurve;
    float receiveScale = 1.15f;
    float receiveDuration = 0.6f;
    bool canOverChargeProgress = false;
    Ref<Sprite> hammerFrontImage;
    Ref<Sprite> hammerBackImage;
    std::vector<Ref<ParticleSystem>> startParticles;
    Ref<ParticleSystem> rewardParticle;
    std::vector<SoundSettings> starSounds;
    SoundSettings fireworks;
    SoundSettings confettiDropSound;
    Ref<MoneyWidget> moneyWidget;
    Ref<SceneObject> moneyRewardComponent;
    Ref<UiText> moneyRewardLabel;
    float starsAppearanceDelay = 1.5f;
    float unlockPopupDelay = 1.0f;
    float screenHideDelay = 1.0f;
    float screenSwitchDelay = 1.0f;
    Ref<Sprite> errorSpriteBack;
    Ref<Sprite> errorSpriteFront;

    // Shared ownership keeps the settings, and with them the references that their getters return,
    // alive for as long as the screen holds this pointer.
    std::shared_ptr<const IResultUnlockSettings> customSettings;
    RewardImageSettings rewardImageSettings;
    // From here on come the screen's own working values. Many mirror a getter of the settings,
    // which cannot be written through the const pointer above.
    int starsReward = 0;
    int starsToUnlock = 0;
    int coinsReward = 0;
    int currentStarsCount = 0;
    int coinsRewardMultiplier = 1;
    bool isStarsRewardActive = false;
    bool canSwitchStars = true;
    bool wasStarsGot = false;
    bool firstShowStarsReward = false;
    bool isHidden = false;
    StarsRewardType starsRewardType = StarsRewardType::Builder;
    bool fillBuilderRewardSettings = true;
    // These start out empty, and each needs a target before it can be invoked.
    std::function<RewardImageSettings()> nextRewardImageSettings;
    std::function<int()> nextShapeStarsCount;
    std::function<void(int)> onGetStars;
    std::function<void(int)> onGetCoins;
    std::function<void()> onRewardComplete;
    std::function<void()> onScreenHide;
    // A scale of 1 on each axis leaves the size as it is, so the default is harmless until another
    // rest scale is stored.
    Vector3 shapeRestScale{1, 1, 1};
};

}  // namespace Inkvale::UiKit
