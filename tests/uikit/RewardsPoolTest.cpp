/*
 * Checks how rewards are drawn from named lists, held for a meta, skipped, received and stored,
 * and how two screens arrange what they draw. The reward tests share a pool and a content database
 * that are also registered as services, so code that looks them up draws from the same lists as
 * the test. A draw normally leaves a hold in the saved data, so the order of draws and receipts
 * within a test decides what the next draw gives. A second fixture covers the prize pool, which
 * treats holds more strictly.
 */
#include "foundation/ioc/ServiceContainer.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "foundation/state/DataStateService.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/rewards/PrizePool.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/screens/PowerMeter.h"
#include "uikit/screens/ThreeItemShop.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;
using testing::Optional;

// Makes an active entry of each id and keeps the order given, which the expected draws rely on.
std::vector<RewardInfo> List(std::initializer_list<const char*> ids) {
    std::vector<RewardInfo> list;
    for (const char* id : ids) list.push_back({id, true});
    return list;
}

/// A pool over the lists "a" (a1..a3) and "b" (b1, b2), with every id in the content database, registered as the
/// services that the screens find.
class RewardsPoolTest : public EngineTest {
protected:
    RewardsPoolTest() {
        RegisterUiKitTypes();
        // The list "empty" is known but has no items, so asking it finds nothing, whereas an
        // unknown list name throws.
        pool->SetRewards({{"a", List({"a1", "a2", "a3"})}, {"b", List({"b1", "b2"})}, {"empty", {}}});
        for (const char* id : {"a1", "a2", "a3", "b1", "b2"}) {
            ContentItem item;
            item.id = id;
            database->items.push_back(item);
        }
        Services::CreateServiceSingleton<IRewardsPool, RewardsPool>(pool);
        Services::CreateServiceSingleton<IContentDatabase, DefaultContentDatabase>(database);
    }

    // Turns a draw into its id, or "-" when there is none, so that a test can compare plain
    // strings. Unless dontReserve is set, the call changes the pool.
    std::string Next(std::string_view meta, std::string_view list, bool skip = false, bool dontReserve = false) {
        const std::optional<RewardInfo> info = pool->GetNextReward(meta, list, skip, dontReserve);
        return info ? info->id : "-";
    }
    std::string Next(std::string_view meta, const std::vector<std::string>& lists) {
        const std::optional<RewardInfo> info = pool->GetNextReward(meta, lists, false, false);
        return info ? info->id : "-";
    }
    static std::string Stored() { return CustomPreferenceStore::GetString(RewardsPool::SavedDataKey, ""); }

    std::shared_ptr<RewardsPool> pool = Make<RewardsPool>();
    std::shared_ptr<DefaultContentDatabase> database = Make<DefaultContentDatabase>();
};

TEST_F(RewardsPoolTest, AHeldItemComesBackForItsMetaUntilItIsReceived) {
    EXPECT_EQ(Next("chest", "a"), "a1");
    // The hold is in the store right after the draw. The whole text is compared, so a renamed,
    // added or reordered field fails here.
    EXPECT_EQ(Stored(), R"({"reserved":{"chest":"a1"},"selected":{},"received":[],"skipped":[],"loops":{}})");
    // Even deactivated, the held item is what the meta gets.
    pool->SetRewards({{"a", {{"a1", false}, {"a2", true}, {"a3", true}}}, {"b", List({"b1", "b2"})}});
    EXPECT_EQ(Next("chest", "a"), "a1");
    // Receiving the item also ends its hold, so the next draw for "chest" moves on to a2.
    pool->MarkAsReceived("a1");
    EXPECT_EQ(Next("chest", "a"), "a2");
    EXPECT_EQ(pool->SavedData().received, std::vector<std::string>{"a1"});
}

TEST_F(RewardsPoolTest, TwoMetasGetDifferentItemsUntilOnlyAHeldOneIsLeft) {
    // With a3 gone, only a1 and a2 are left for the first two metas.
    pool->MarkAsReceived("a3");
    EXPECT_EQ(Next("one", "a"), "a1");
    EXPECT_EQ(Next("two", "a"), "a2");
    pool->MarkAsReceived("a2");
    // "three" finds only what "one" holds, which moves over to it.
    EXPECT_EQ(Next("three", "a"), "a1");
    EXPECT_EQ(pool->SavedData().GetReservedMeta("a1"), "three");
    EXPECT_EQ(pool->SavedData().GetReservedReward("one"), std::nullopt);
}

TEST_F(RewardsPoolTest, ASkippedItemComesBackOnceTheRestOfItsListIsUsedUp) {
    EXPECT_EQ(Next("gift", "a"), "a1");
    // Asking with skip set puts the held a1 among the skipped items and holds a2 instead.
    EXPECT_EQ(Next("gift", "a", true), "a2");
    EXPECT_THAT(pool->SavedData().skipped, ElementsAre("a1"));
    EXPECT_FALSE(pool->CanBeReceived({"a1", true}));
    // Once a2 and a3 are received, a1 is all that is left, so the next draw returns it and clears
    // its skipped mark.
    pool->MarkAsReceived("a2");
    pool->MarkAsReceived("a3");
    EXPECT_EQ(Next("gift", "a"), "a1");
    EXPECT_TRUE(pool->SavedData().skipped.empty());
    pool->MarkAsReceived("a1");
    EXPECT_EQ(Next("gift", "a"), "-");
}

TEST_F(RewardsPoolTest, ANewDrawOverSeveralListsMovesOnAndAHoldKeepsItsList) {
    const std::vector<std::string> lists{"a", "b"};
    EXPECT_EQ(Next("slot", lists), "a1");
    // The loop is the index of the list last drawn from, counted within the lists passed in: 0 is
    // "a" and 1 is "b".
    EXPECT_EQ(pool->SavedData().GetCurrentLoop("slot"), 0);
    // Held: the same item, from the same list.
    EXPECT_EQ(Next("slot", lists), "a1");
    pool->MarkAsReceived("a1");
    EXPECT_EQ(Next("slot", lists), "b1");
    EXPECT_EQ(pool->SavedData().GetCurrentLoop("slot"), 1);
    // After the last list, the first again; an empty array has nothing, held or not.
    pool->MarkAsReceived("b1");
    // The draw goes back to index 0, where a1 has been received, so a2 is next.
    EXPECT_EQ(Next("slot", lists), "a2");
    EXPECT_EQ(Next("slot", std::vector<std::string>{}), "-");
}

TEST_F(RewardsPoolTest, TheListsAreTriedAfterTheLastOneAscendingAndThenBeforeItDescending) {
    const std::vector<std::string> lists{"l0", "l1", "l2"};
    pool->SetRewards({{"l0", List({"a1"})}, {"l1", List({"a2", "b2"})}, {"l2", List({"a3"})}});
    // With a1 and a3 received, l0 and l2 have nothing to give, so the first draw has to land on l1
    // and sets the loop to 1.
    pool->MarkAsReceived("a1");
    pool->MarkAsReceived("a3");
    EXPECT_EQ(Next("m", lists), "a2");
    EXPECT_EQ(pool->SavedData().GetCurrentLoop("m"), 1);
    pool->MarkAsReceived("a2");
    // From list 1: list 2 has nothing, and list 1 comes before list 0 on the way back.
    pool->SetRewards({{"l0", List({"a1", "b1"})}, {"l1", List({"a2", "b2"})}, {"l2", List({"a3"})}});
    // Both b2 in l1 and the newly added b1 in l0 could be drawn now, so getting b2 shows which
    // list is tried first.
    EXPECT_EQ(Next("m", lists), "b2");
    EXPECT_EQ(pool->SavedData().GetCurrentLoop("m"), 1);
    pool->MarkAsReceived("b2");
    // With b2 received as well, l2 and l1 give nothing and the search ends at l0.
    EXPECT_EQ(Next("m", lists), "b1");
    EXPECT_EQ(pool->SavedData().GetCurrentLoop("m"), 0);
}

TEST_F(RewardsPoolTest, AskingStillChangesWhatIsHeldAndUnknownListsAreNamed) {
    pool->ReserveReward("chest", "b1");
    // The question is about list "a", while "chest" holds b1 from list "b". The answer is yes, but
    // the hold is gone afterwards, so this call is not a plain read.
    EXPECT_TRUE(pool->HasRewardFor("chest", "a"));
    EXPECT_EQ(pool->SavedData().GetReservedReward("chest"), std::nullopt);
    EXPECT_FALSE(pool->HasRewardFor("chest", "empty"));
    try {
        pool->GetNextReward("chest", "nothing", false, false);
        // Reached only if the call above did not throw.
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "List nothing not found in prizes pool.");
    }
}

TEST_F(RewardsPoolTest, ReceiptsCountEachTimeAndTheRecordIsReadBackFromTheStore) {
    pool->MarkAsReceived("b2");
    pool->MarkAsReceived("b2");
    // Two receipts less one leave one, so b2 still counts as received.
    pool->MarkAsNotReceived("b2");
    EXPECT_TRUE(pool->IsReceived("b2"));
    pool->SetSelectedItem("a", "a3");
    // Another pool on the same store starts where this one stopped.
    const std::string stored = Stored();
    // The text was copied beforehand and is written back by hand. The second pool is given the
    // lists but neither the receipt nor the selection, so it can know those only from the stored
    // record.
    DataStateService::Instance()->Remove(RewardsPool::SavedDataKey);
    CustomPreferenceStore::SetString(RewardsPool::SavedDataKey, stored);
    const auto again = Make<RewardsPool>();
    again->SetRewards(pool->Rewards());
    EXPECT_TRUE(again->IsReceived("b2"));
    EXPECT_EQ(again->GetSelectedItem("a"), "a3");
}

TEST_F(RewardsPoolTest, AnIdMissingFromTheDatabaseIsNamed) {
    pool->SetRewards({{"a", List({"ghost"})}});
    try {
        // The pool does list "ghost", so the failure comes from looking up the drawn id in the
        // database.
        Reward::CreateFromPool("m", {"a"}, false, true);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "There is no ContentItem with id `ghost` in Content Database");
    }
}

TEST_F(RewardsPoolTest, ThePowerMeterFallsBackOnTheHostForWhatThePoolLacks) {
    const auto settings = Make<PowerMeterSettings>();
    settings->currencyReward = Reward::CreateCurrencyReward(50, nullptr);
    settings->getRewardForSlot = [](int slot) { return Reward::CreateCurrencyReward(slot * 100, nullptr); };
    // Shows content by its id and anything else by its amount, so one list of strings tells where
    // each reward came from.
    const auto amounts = [](const std::vector<std::shared_ptr<Reward>>& rewards) {
        std::vector<std::string> shown;
        for (const auto& reward : rewards)
            shown.push_back(reward->Type == RewardType::Content ? reward->Id : fmt::format("{}", reward->Amount));
        return shown;
    };
    // Both slots from the pool, then only the first, then neither.
    settings->getRewardPoolListsSlot = [](int slot) { return std::vector<std::string>{slot == 0 ? "a" : "b"}; };
    EXPECT_THAT(amounts(BuildPowerMeterRewards(*settings)), ElementsAre("50", "a1", "b1"));
    settings->getRewardPoolListsSlot = [](int slot) { return std::vector<std::string>{slot == 0 ? "a" : "empty"}; };
    // The host gives 100 times the slot it is asked for, so "100" means slot 1. It moves ahead of
    // a1, which goes last although it was found for slot 0.
    EXPECT_THAT(amounts(BuildPowerMeterRewards(*settings)), ElementsAre("50", "100", "a1"));
    settings->getRewardPoolListsSlot = [](int) { return std::vector<std::string>{"empty"}; };
    EXPECT_THAT(amounts(BuildPowerMeterRewards(*settings)), ElementsAre("50", "100", "200"));
}

TEST(ThreeItemShopArrangementTest, ContentTakesTheLastSlotAndTwoItemsTheOuterOnes) {
    const auto item = [](const char* id) {
        const auto reward = Make<Reward>();
        reward->Type = RewardType::Content;
        reward->Id = id;
        return reward;
    };
    // The amount is the slot number, so "G2" in a result means that the host was asked for slot 2,
    // wherever that reward ends up.
    const auto host = [](int slot) { return Reward::CreateCurrencyReward(slot, nullptr); };
    const auto names = [](const std::vector<std::shared_ptr<Reward>>& rewards) {
        std::string shown;
        for (const auto& reward : rewards)
            shown += reward->Type == RewardType::Content ? reward->Id : "G" + std::to_string(reward->Amount);
        return shown;
    };
    const std::shared_ptr<Reward> p0 = item("p0"), p1 = item("p1"), p2 = item("p2");
    // Each row pairs what was found for slots 0 to 2 with the expected order. With only p0 found,
    // the host fills slots 1 and 2, then p0 and G2 change places, which gives G2G1p0. With p1 and
    // p2 found, G0 and p1 change places, which gives p1G0p2.
    const std::vector<std::pair<std::array<std::shared_ptr<Reward>, 3>, std::string>> table{
        {{nullptr, nullptr, nullptr}, "G0G1G2"}, {{p0, nullptr, nullptr}, "G2G1p0"},
        {{nullptr, p1, nullptr}, "G0G2p1"},      {{nullptr, nullptr, p2}, "G0G1p2"},
        {{p0, p1, nullptr}, "p0G2p1"},           {{p0, nullptr, p2}, "p0G1p2"},
        {{nullptr, p1, p2}, "p1G0p2"},           {{p0, p1, p2}, "p0p1p2"}};
    for (const auto& [found, expected] : table) EXPECT_EQ(names(ArrangeThreeItemShopRewards(found, host)), expected);
}

}  // namespace

}  // namespace Inkvale::UiKit

namespace Inkvale::UiKit {

namespace {

// Uses a pool with a single list of two prizes, so a third meta finds both of them held.
class PrizePoolTest : public EngineTest {
protected:
    PrizePoolTest() {
        RegisterUiKitTypes();
        pool->SetPoolFromAbTest({{"a", {"p1", "p2"}}});
    }
    // As in the reward tests, "-" stands for no prize. With markAsReceived set, the prize is
    // received in the same call.
    std::string Next(std::string_view meta, bool markAsReceived = false) {
        const auto prize = pool->GetNextPrize(meta, std::string("a"), markAsReceived, false);
        return prize ? prize->id : "-";
    }

    std::shared_ptr<PrizePoolManager> pool = Make<PrizePoolManager>();
};

TEST_F(PrizePoolTest, AHeldPrizeIsNeverMovedToAnotherMeta) {
    EXPECT_EQ(Next("one"), "p1");
    EXPECT_EQ(Next("two"), "p2");
    // The reward pool would move a held item over to the asking meta here; this pool gives
    // nothing, and "one" keeps p1.
    EXPECT_EQ(Next("three"), "-");
    EXPECT_EQ(Next("one"), "p1");
}

TEST_F(PrizePoolTest, APrizeMarkedAtOnceIsHeldByNobody) {
    EXPECT_EQ(Next("one", true), "p1");
    // The draw goes straight to the received list, so there is no hold to release later.
    EXPECT_TRUE(pool->SavedData().reserved.empty());
    EXPECT_THAT(pool->SavedData().received, ElementsAre("p1"));
    EXPECT_EQ(pool->PoolsList(), std::vector<std::string>{"a"});
    // It registers itself when a host starts it.
    ServiceContainer container;
    bool isDone = false;
    pool->InitializeService(
        container, [&isDone] { isDone = true; }, nullptr);
    // No frame is run in between, so the callback must have been called before InitializeService
    // returned.
    EXPECT_TRUE(isDone);
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_NE((container.GetService<IPrizePool<std::string, SimplePrizeInfo>>()), nullptr);
}

}  // namespace

}  // namespace Inkvale::UiKit
