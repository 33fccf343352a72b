#include <cmath>

#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "uikit/KitScreenFixture.h"
#include "uikit/screens/ResultUnlock.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;

/// A record that may put the stars first and choose the kind of progress, which the kit's own record fixes.
class TestResultSettings final : public ResultUnlockSettings {
public:
    bool FirstShowStarsReward() const override { return starsFirst; }
    StarsRewardType GetStarsRewardType() const override { return type; }
    bool starsFirst = true;
    StarsRewardType type = StarsRewardType::Content;
};

/// The kit's result screen, shown without a UI manager, so that a hide reaches only the record.
class ResultUnlockTest : public KitScreenFixture {
protected:
    ResultUnlockTest() {
        screenObject = Spawn(R"({"extends": "templates/uikit/flow/KitResultUnlock"})");
        screen = screenObject->GetComponent<UiScreenResultUnlock>();
        settings->onHide = [this] { ++hides; };
        settings->onGetStars = [this](int amount) { stars.push_back(amount); };
        settings->onGetCoins = [this](int amount) { coins.push_back(amount); };
    }
    float Fill() const {
        return screenObject->transform->Find("Stars/Target/Front")->GetComponent<Image>()->fillAmount;
    }
    std::string Count() const {
        return std::string(screenObject->transform->Find("Stars/Target/Count")->GetComponent<UiText>()->Text());
    }

    Ref<SceneObject> screenObject;
    Ref<UiScreenResultUnlock> screen;
    std::shared_ptr<TestResultSettings> settings = Make<TestResultSettings>();
    int hides = 0;
    std::vector<int> stars;
    std::vector<int> coins;
};

TEST_F(ResultUnlockTest, ATargetBelowOneStarFillsNothingAndKeepsItsLabel) {
    struct Case {
        int target;
        float fill;
        const char* label;
    };
    // 0 is the record's default; -1 is the builder's price once every item is built.
    for (const Case c : {Case{0, 0, "4/0"}, Case{-1, 0, "4/-1"}, Case{10, 0.4f, "4/10"}}) {
        SCOPED_TRACE(c.target);
        settings->currentStarsCount = 4;
        settings->currentShapeStarsCount = c.target;
        settings->starsReward = 0;
        screen->Initialize(settings.get(), nullptr);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        EXPECT_EQ(Count(), c.label);
        EXPECT_FALSE(std::isnan(Fill()));
    }
}

TEST_F(ResultUnlockTest, AHideDuringThePopupsDelayIsTheOnlyOneAndCancelsThePopup) {
    settings->currentStarsCount = 8;
    settings->currentShapeStarsCount = 10;
    settings->starsReward = 2;
    settings->nextShapeStarsCount = [] { return 10; };
    screen->Initialize(settings.get(), nullptr);
    // The stars appear after 1.5 s and fly into the target, which is full by 2.9 s; the popup would open a second
    // later.
    RunSeconds(3.2);
    ASSERT_EQ(screen->CurrentStars(), 10);
    screen->Hide();
    screen->Hide();
    RunSeconds(3);
    EXPECT_EQ(hides, 1);
    // The stars of the round only: the target's price was never taken.
    EXPECT_THAT(stars, ElementsAre(2));
    EXPECT_EQ(screen->CurrentStars(), 10);

    // The next showing hides again, once.
    screen->Initialize(settings.get(), nullptr);
    screen->Hide();
    EXPECT_EQ(hides, 2);
}

TEST_F(ResultUnlockTest, TheKitsRecordTakesTheCoinsFirstAndClosesASecondLaterWithoutABuilder) {
    const auto record = Make<ResultUnlockSettings>();
    record->coinsReward = 50;
    record->coinsRewardMultiplier = 3;
    record->starsReward = 3;
    record->onHide = [this] { ++hides; };
    record->onGetCoins = [this](int amount) { coins.push_back(amount); };
    screen->Initialize(record.get(), nullptr);
    EXPECT_EQ(screen->StarsToUnlock(), -1);
    EXPECT_EQ(UiScreenResultUnlock::BuilderNextUnlockPrice(), -1);
    RunSeconds(2.5);
    screenObject->transform->Find("CoinsOffer/Skip")->GetComponent<Button>()->Click();
    EXPECT_THAT(coins, ElementsAre(50));
    RunSeconds(0.9);
    EXPECT_EQ(hides, 0);
    RunSeconds(0.2);
    EXPECT_EQ(hides, 1);
}

}  // namespace

}  // namespace Inkvale::UiKit
