/*
 * Checks that rewards held for later are granted once, and that the grant, the removal of the held
 * lists and the unseen copy reach the store in the same commit. Tally stands for a reward by
 * raising a stored balance when it is opened. RecordingStore notes the contents of each commit, so
 * the tests can look at each state that a restart could find. The fixture puts that store in place
 * of the usual one for the length of a test.
 */
#include "core/rewards/HeldRewards.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/base/TypeRegistry.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "support/EngineTest.h"
#include "support/RecordingStore.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto HeldKey = "test_held_rewards";
constexpr auto UnseenKey = "test_unseen_rewards";
constexpr auto BalanceKey = "test_balance";

/// Adds its amount to a balance in the store, uncommitted, as a currency does, and notes the claim that it is
/// granted under.
class Tally final : public RewardOfKind<Tally, RewardType::None> {
public:
    void Fields(FieldVisitor& visit) override {
        RewardData::Fields(visit);
        // The amount has to be visited as well, or a reward written to the store and read back
        // would be worth 0.
        visit("amount", amount);
    }
    void Open() override {
        CustomPreferenceStore::SetInt(BalanceKey, CustomPreferenceStore::GetInt(BalanceKey) + amount);
        claims.emplace_back(Journal::Claim::Current());
    }

    static std::shared_ptr<RewardData> Of(int amount) {
        auto tally = Make<Tally>();
        tally->amount = amount;
        return tally;
    }

    int amount = 0;
    // Belongs to the class, so claims gather here whichever object is opened. It has to be cleared
    // between tests.
    static inline std::vector<std::string> claims;
};

class HeldRewardsTest : public EngineTest {
protected:
    HeldRewardsTest() : inMemory(Platform::Services().preferences) {
        // Registered by name, so that a reward read from the store can be made as a Tally again.
        TypeRegistry::Add<Tally>("Tally");
        Tally::claims.clear();
        Platform::Services().preferences = store;
    }
    // Puts back the store that was there before, or later tests would go on writing to this one.
    ~HeldRewardsTest() override { Platform::Services().preferences = inMemory; }

    // A commit without the key counts as a balance of 0, that is, as one from before the grant.
    static int Balance(const PreferenceStore::Values& values) {
        const auto found = values.find(BalanceKey);
        return found != values.end() ? static_cast<int>(std::get<std::int64_t>(found->second)) : 0;
    }

    const std::shared_ptr<PreferenceStore> inMemory;
    const std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    const HeldRewards held{HeldKey, UnseenKey};
};

TEST_F(HeldRewardsTest, EachGrantIsCommittedWithTheHeldListsLeavingAndAStartsWithItsUnseenCopy) {
    // A start keeps what it grants for the menu to show; the screen's grant is seen where it happens.
    for (const bool isStart : {false, true}) {
        SCOPED_TRACE(isStart ? "a start's grant" : "the screen's grant");
        // Both turns share one store, so what the first one left must go before the second.
        Platform::Preferences().DeleteAll();
        Tally::claims.clear();
        // One name for two rewards: the second is granted under an empty claim.
        held.Hold({Tally::Of(5), Tally::Of(7)}, {"meter:0"});
        ASSERT_FALSE(store->commits.empty());
        EXPECT_TRUE(store->commits.back().contains(HeldKey)) << "the hold is committed at once";
        // From here on only the commits of the grant are looked at.
        store->commits.clear();

        isStart ? held.GrantAtStart() : held.GrantHeld();
        EXPECT_THAT(Tally::claims, ElementsAre("meter:0", "")) << "a missing name is empty";
        EXPECT_EQ(held.Unseen().Rewards().size(), isStart ? 2u : 0u);
        ASSERT_FALSE(store->commits.empty());
        // No commit may hold the grant without its copy, nor the held list beside the grant.
        for (const PreferenceStore::Values& commit : store->commits) {
            // 5 + 7 = 12: both rewards have been paid out.
            const bool isGranted = Balance(commit) == 12;
            EXPECT_EQ(commit.contains(HeldKey), !isGranted);
            EXPECT_EQ(commit.contains(std::string(HeldKey) + "_claims"), !isGranted) << "the names leave with it";
            EXPECT_EQ(commit.contains(UnseenKey), isStart && isGranted);
        }
        // Without this the loop could pass on commits that hold no grant at all.
        EXPECT_EQ(Balance(store->commits.back()), 12);

        // Once only, however often it is asked.
        held.GrantAtStart();
        held.GrantHeld();
        EXPECT_EQ(Balance(Platform::Preferences().All()), 12);
        EXPECT_EQ(held.Unseen().Rewards().size(), isStart ? 2u : 0u);
    }
}

TEST_F(HeldRewardsTest, AStartAddsItsGrantAfterWhatWaitsUnseenAlready) {
    held.Hold({Tally::Of(1)}, {"a"});
    held.GrantAtStart();
    held.Hold({Tally::Of(2)}, {"b"});
    held.GrantAtStart();
    std::vector<int> amounts;
    // The cast to a reference throws if a reward came back from the store as another type.
    for (const auto& reward : held.Unseen().Rewards()) amounts.push_back(dynamic_cast<const Tally&>(*reward).amount);
    EXPECT_THAT(amounts, ElementsAre(1, 2));
    // Both are gone from memory and, with the commit, from the store.
    held.Unseen().Forget();
    EXPECT_FALSE(held.Unseen().IsAny());
    EXPECT_FALSE(store->commits.back().contains(UnseenKey)) << "forgetting commits";
    EXPECT_THAT(held.Unseen().Rewards(), IsEmpty());
}

}  // namespace
}  // namespace Inkvale
