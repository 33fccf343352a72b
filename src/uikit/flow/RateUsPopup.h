#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "foundation/singletons/AssetSingleton.h"
#include "foundation/singletons/SingletonBehaviour.h"
#include "uikit/items/UiPopup.h"

namespace Inkvale {
class Animator;
class Button;
class Image;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// The store pages and the two answers that are kept.
class RateUsSettings final : public AssetSingleton<RateUsSettings> {
public:
    static constexpr auto WasGameRatedKey = "was_game_rated";
    static constexpr auto WasRateUsShownKey = "was_rate_us_shown";

    void Fields(FieldVisitor& visit) override;

    const std::string& UrlIos() const { return urlIos; }
    const std::string& UrlAndroid() const { return urlAndroid; }
    const std::string& UrlAmazon() const { return urlAmazon; }

    static bool WasGameRated();
    static void SetWasGameRated(bool value);
    static bool WasGameRateShown();
    static void SetWasGameRateShown(bool value);

private:
    std::string urlIos;
    std::string urlAndroid;
    std::string urlAmazon;
};

/// Opens the store page of the build's store, and remembers that the game was rated.
class RateUsService final : public SingletonBehaviour<RateUsService> {
public:
    /// Throws for a store without a page.
    void RateApp();
    void SetRated();
    bool TryToShowNativeRatePopupIos();
};

/// Asks once per install for one to five stars; four or more open the store page.
class RateUsPopup final : public UiPopup {
public:
    static constexpr int StartCountToSendRating = 4;

    struct StateButton {
        void Fields(FieldVisitor& visit);
        void SetActive(bool isActive) const;

        Ref<Button> activeButton;
        Ref<SceneObject> inactiveButtonRoot;
    };

    struct StarButton {
        void Fields(FieldVisitor& visit);

        Ref<Button> button;
        Ref<Animator> bounceAnimator;
        Ref<Image> fillStar;
    };

    /// False, showing nothing, once it was shown on this install.
    static bool Show();
    /// Raised each time the popup closes itself.
    static inline Event<> OnExit;

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    virtual void ClosePopup();
    int CurrentRateStars() const { return currentRateStars; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void StarButton_OnClick(int index);
    virtual void RateButton_OnClick();
    virtual void ClosePopupButton_OnClick() { ClosePopup(); }

private:
    void SetCountStars(int index);

    Ref<Button> closePopupButton;
    Ref<Button> nextStateButton;
    StateButton rateStateButton;
    std::vector<StarButton> starButtons;
    int currentRateStars = 0;
};

}  // namespace Inkvale::UiKit
