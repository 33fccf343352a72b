#include "app/GameTest.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/video/RewardedVideoButton.h"

namespace Inkvale {

namespace {

class HudAndVideoTest : public GameTest {
protected:
    /// Boots the game and lays one widget over whatever it shows.
    template <class T>
    Ref<T> BootWith(const std::string& widget, std::string_view options = {}) {
        Boot(options);
        Run("wait 4");
        Assets::AddDocument("test/Overlay",
                            Json::Parse(R"({"extends": "templates/ui/common/Canvas", "with": {"order": 400},
            "children": [{"name": "Widget", "extends": "templates/ui/)" +
                                        widget + R"("}]})"));
        return Instantiate("test/Overlay")->GetComponentInChildren<T>();
    }

    Ref<RewardedVideoButton> BootWithVideoButton(std::string_view options) {
        const auto button = BootWith<RewardedVideoButton>("common/VideoButton", options);
        button->Initialize("currency_bonus");
        button->CancelAdShowRequest();
        button->InitializeButtons();
        button->OnVideoShowEnded.Add(button.Get(), [this](AdActionResultType result) { results.push_back(result); });
        return button;
    }

    std::vector<AdActionResultType> results;
};

TEST_F(HudAndVideoTest, TheHudCountsToTheStoredBalanceAlsoWhileABarIsHidden) {
    const auto hud = BootWith<UiHudTop>("hud/Hud");
    PlayerCurrencyData& balances = *GameServices::Instance()->PlayerStatisticService()->CurrencyData();
    hud->SetupExcludedTypes({CurrencyType::Premium});
    hud->InitializeCurrencyRefresh();

    balances.SetEarnedCurrency(CurrencyType::Simple, 900);
    Run("wait 0.1");
    EXPECT_THAT(hud->FindLastCurrencyCountUiValue(CurrencyType::Simple),
                testing::AllOf(testing::Gt(0), testing::Lt(900)));
    balances.SetEarnedCurrency(CurrencyType::Simple, 12340);
    balances.SetEarnedCurrency(CurrencyType::Premium, 7);
    Run("wait 0.4");
    EXPECT_EQ(hud->FindCurrencyText(CurrencyType::Simple)->Text(), "12.34K");
    EXPECT_EQ(hud->FindCurrencyText(CurrencyType::Premium)->Text(), "7");
    EXPECT_FALSE(hud->FindCurrencyRootTransform(CurrencyType::Premium)->sceneObject->IsActiveSelf());

    hud->DeinitializeCurrencyRefresh();
    balances.SetEarnedCurrency(CurrencyType::Premium, 8);
    Run("wait 0.4");
    EXPECT_EQ(hud->FindLastCurrencyCountUiValue(CurrencyType::Premium), 7);
}

TEST_F(HudAndVideoTest, WithoutAVideoTheButtonAsksOnceCountsDownAndKeepsWaiting) {
    const auto button = BootWithVideoButton("--ads nofill");
    Run("press Widget");
    const auto counter = button->transform->Find("Body/Loading/Counter")->GetComponent<UiText>();
    EXPECT_EQ(counter->Text(), "9");
    Run("wait 4");
    EXPECT_EQ(counter->Text(), "5");
    Run("wait 6");
    EXPECT_EQ(counter->Text(), "");
    EXPECT_EQ(button->GetState(), RewardedVideoButton::State::Loading);
    EXPECT_THAT(results, testing::ElementsAre(AdActionResultType::NotAvailable));
}

}  // namespace

}  // namespace Inkvale
