/*
 * Checks the rules of the builder's progress without a screen: data lookups, the order and price
 * of items, the locking and queueing of locations, and trophy levels. Lasting state lives in the
 * preference store under keys made from ids, so the tests compare the services' answers with the
 * keys themselves. Whether an item can be afforded is asked through a settings callback that reads
 * the fixture's `coins`. Builds are recorded from the unlock event in the order they happen.
 */
#include <memory>

#include "foundation/contracts/ISoundManager.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/Services.h"
#include "support/EngineTest.h"
#include "uikit/RegisterUiKitTypes.h"
#include "uikit/builder/BuilderFixtures.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/unlock/BuilderUnlock.h"

namespace Inkvale::UiKit {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three items in two locations (garden by default, harbour), a hall for trophies and one trophy of three levels.
class BuilderProgressTest : public EngineTest {
protected:
    BuilderProgressTest() {
        RegisterUiKitTypes();
        BuilderData& data = *BuilderData::Instance();
        // The prices rise with the order, 50, 100 and 300, so the next price alone tells which
        // item is next.
        data.itemsUnlockOrder = {Item("bench", 50, {"wood", "stone_ads"}), Item("tower", 100, {"red", "blue"}),
                                 Item("pier", 300, {"plank", "stone", "rope_ads"})};
        data.locationIds = {"garden", "harbour", "hall"};
        data.locationIdsUnlockedByDefault = {"garden"};
        data.trophiesLocationId = "hall";
        TrophyData cup;
        cup.title = "CUP";
        // Three levels with nothing filled in: enough to count and to look up, but their links
        // lead to no template.
        cup.levels.resize(3);
        // The data is one shared instance, so a type left in the map would turn up among the types
        // and levels the tests count.
        data.trophiesTypes.clear();
        data.trophiesTypes["cup"] = cup;
        // `coins` is read anew at each question, so a test changes what is affordable by assigning
        // to it. The comparison includes equality: 50 coins pay for the bench at 50.
        settings->SetIsEnoughCurrency([this](int price) { return price <= coins; });
        settings->SetBuildingUnlockSoundKey("build");
        events->ItemUnlocked.Add(owner.get(), [this](const ItemUnlockInfo& info) {
            unlocked.push_back(info.itemId + "/" + info.variantId);
        });
    }

    int coins = 0;
    std::vector<std::string> unlocked;
    std::shared_ptr<BuilderSettings> settings = Make<BuilderSettings>();
    /// Owns the fixture's subscriptions.
    std::shared_ptr<Object> owner = Make<Object>();
    std::shared_ptr<BuilderEvents> events = Make<BuilderEvents>();
    // Has to stay declared below `settings` and `events`. Members are initialised in the order of
    // declaration, and this one is handed the raw pointer of `events`.
    std::shared_ptr<BuilderUnlockService> service =
        Make<BuilderUnlockService>(events.get(), [this]() -> const IBuilderSettings* { return settings.get(); });
    std::shared_ptr<TrophiesService> trophies = Make<TrophiesService>();
};

TEST_F(BuilderProgressTest, DataLookupsRefuseMissingAndDoubledItemsAndOutOfRangeLevels) {
    const BuilderData& data = *BuilderData::Instance();
    EXPECT_EQ(data.GetItemData("tower").price, 100);
    // Ids are compared with their case, and an unknown one throws, so a caller never gets an empty
    // item in its place.
    EXPECT_THROW(data.GetItemData("Tower"), std::logic_error);
    EXPECT_THAT(data.GetAllItemIds(), ElementsAre("bench", "tower", "pier"));
    EXPECT_THAT(data.TrophyTypes(), ElementsAre("cup"));

    struct Level {
        const char* type;
        int level;
        bool found;
    };
    // Levels count from 1 up to the number of entries. With three levels, 0 and 4 find nothing,
    // and an unknown type gives null where an unknown item would throw.
    for (const Level& row : {Level{"cup", 0, false}, Level{"cup", 1, true}, Level{"cup", 3, true},
                             Level{"cup", 4, false}, Level{"medal", 1, false}})
        EXPECT_EQ(data.GetTrophyTemplate(row.type, row.level) != nullptr, row.found) << row.type << " " << row.level;
    // Comparing addresses shows that level 2 is entry 1 of the list itself and not a copy.
    EXPECT_EQ(data.GetTrophyTemplate("cup", 2), &data.GetTrophyData("cup")->levels[1]);

    // `data` refers to this same instance, so the second tower is visible through it as well. With
    // two matches the lookup throws instead of taking the first.
    BuilderData::Instance()->itemsUnlockOrder.push_back(Item("tower", 1, {"x"}));
    EXPECT_THROW(BuilderData::Instance()->GetItemData("tower"), std::logic_error);
    EXPECT_FALSE(BuilderData::CheckItemsOrderDuplicates(data.ItemsUnlockOrder()));

    const std::vector<std::string> twice = {"a", "b", "a"};
    const std::vector<std::string> once = {"a", "b"};
    // These checks answer true when the list is in order. No list at all passes, whereas an item
    // without variants is refused below.
    EXPECT_TRUE(BuilderData::CheckForDuplicates(nullptr));
    EXPECT_TRUE(BuilderData::CheckForDuplicates(&once));
    EXPECT_FALSE(BuilderData::CheckForDuplicates(&twice));
    EXPECT_FALSE(ItemData::ValidateVariants({}));
    EXPECT_FALSE(ItemData::ValidateVariants(Item("x", 1, {"a", "a"}).variants));
    EXPECT_TRUE(ItemData::ValidateVariants(Item("x", 1, {"a", "b_ads"}).variants));
}

TEST_F(BuilderProgressTest, ItemsComeInTheOneOrderAndOnlyWhenAffordable) {
    // Nothing affordable: no next item, yet its price is known.
    EXPECT_EQ(service->GetNextUnlockItemData(), nullptr);
    // The price is that of the next item in the order, whether or not it can be paid, so a screen
    // can show what is still to be saved for.
    EXPECT_EQ(service->GetNextUnlockPrice(), 50);
    coins = 50;
    ASSERT_NE(service->GetNextUnlockItemData(), nullptr);
    EXPECT_EQ(service->GetNextUnlockItemData()->id, "bench");

    // The second variant is stored, and counts as the built one.
    service->UnlockItem("bench", "stone_ads");
    EXPECT_TRUE(CustomPreferenceStore::GetBool("builder_item_unlocked_bench_stone_ads"));
    EXPECT_EQ(service->GetUnlockedVariantId("bench"), "stone_ads");
    // Building takes nothing from `coins`. There are still 50, which do not reach the tower's 100,
    // so there is no item to offer although its price is known.
    EXPECT_EQ(service->GetNextUnlockItemData(), nullptr);
    EXPECT_EQ(service->GetNextUnlockPrice(), 100);

    // A second variant of a built item changes nothing in the order; the first in variant order is the built one.
    service->UnlockItem("bench", "wood");
    // Both keys are now stored, and the answer changes from `stone_ads` to `wood` because `wood`
    // stands first among the bench's variants. The time of building plays no part.
    EXPECT_EQ(service->GetUnlockedVariantId("bench"), "wood");
    EXPECT_EQ(service->GetNextUnlockPrice(), 100);

    // The order does not follow the stored keys: a later item built first leaves the earlier one next.
    service->UnlockItem("pier", "rope_ads");
    EXPECT_EQ(service->GetNextUnlockPrice(), 100);
    service->UnlockItem("tower", "blue");
    EXPECT_EQ(service->FindNextItemDataToUnlock(), nullptr);
    // -1 means that no item is left and must not be used as a price: the test `price <= coins`
    // would accept it.
    EXPECT_EQ(service->GetNextUnlockPrice(), -1);
    EXPECT_EQ(service->GetUnlockedVariantId("tower"), "blue");
    EXPECT_EQ(service->GetUnlockedVariantId("pier"), "rope_ads");
    // Four calls give four notices. The second variant of the bench is announced too, although it
    // did not move the order on.
    EXPECT_THAT(unlocked, ElementsAre("bench/stone_ads", "bench/wood", "pier/rope_ads", "tower/blue"));
}

// The first build runs with no sound manager registered and must still be stored and announced.
// The unlock service was made before the manager, so it has to look for one at the time of
// building.
TEST_F(BuilderProgressTest, BuildingPlaysItsSoundOnlyWithASoundService) {
    service->UnlockItem("bench", "wood");
    EXPECT_THAT(unlocked, ElementsAre("bench/wood"));

    const std::shared_ptr<RecordingSounds> sounds = Make<RecordingSounds>();
    Services::CreateServiceSingleton<ISoundManager, RecordingSounds>(sounds);
    service->UnlockItem("tower", "red");
    EXPECT_THAT(sounds->played, ElementsAre("build"));
    EXPECT_THAT(unlocked, ElementsAre("bench/wood", "tower/red"));
}

TEST_F(BuilderProgressTest, WithoutSettingsNothingIsAffordable) {
    // There is no settings function at all here, a different case from one that returns null. The
    // events are the fixture's, so builds still land in `unlocked`.
    const std::shared_ptr<BuilderUnlockService> bare = Make<BuilderUnlockService>(events.get(), nullptr);
    coins = 1000;
    EXPECT_EQ(bare->GetNextUnlockItemData(), nullptr);
    EXPECT_EQ(bare->GetNextUnlockPrice(), 50);
    // `UnlockItem` does not ask whether the item can be paid for; that is up to the caller.
    bare->UnlockItem("bench", "wood");
    EXPECT_THAT(unlocked, ElementsAre("bench/wood"));
}

TEST_F(BuilderProgressTest, LocationsAreUnlockedByDefaultOrByTheirKeyAndQueuedByPresence) {
    EXPECT_TRUE(service->IsLocationUnlocked("garden"));
    EXPECT_FALSE(service->IsLocationUnlocked("harbour"));
    // A default location is listed as stored only when its key was written.
    EXPECT_THAT(service->Locations().GetUnlockedLocationIds(), IsEmpty());

    // A queued key holding 0 still counts as queued.
    CustomPreferenceStore::SetBool("builder_location_queued_hall", false);
    // Since presence decides, taking a location off the queue has to delete its key; writing false
    // would leave it queued.
    EXPECT_TRUE(service->IsLocationQueued("hall"));
    service->QueueLocationUnlock("harbour");
    EXPECT_TRUE(CustomPreferenceStore::GetBool("builder_location_queued_harbour"));

    service->UnlockLocation("harbour");
    EXPECT_TRUE(service->IsLocationUnlocked("harbour"));
    // Unlocking does two things: it stores the unlocked key and clears the queue mark, so a
    // location does not stay in both states.
    EXPECT_FALSE(service->IsLocationQueued("harbour"));
    EXPECT_FALSE(CustomPreferenceStore::HasKey("builder_location_queued_harbour"));
    EXPECT_TRUE(CustomPreferenceStore::GetBool("builder_location_unlocked_harbour"));

    // Removing the mark alone leaves the location locked.
    service->EnqueueLocationUnlock("hall");
    // Despite its name, `EnqueueLocationUnlock` takes the mark away, while `QueueLocationUnlock`
    // sets it. Swapping the two would turn the queue around.
    EXPECT_FALSE(service->IsLocationQueued("hall"));
    EXPECT_FALSE(service->IsLocationUnlocked("hall"));

    service->Locations().UnlockLocation("hall");
    service->Locations().UnlockLocation("garden");
    // The list follows the order of `locationIds` and not that of unlocking, which was harbour,
    // hall, garden. Garden appears now because its key has been written.
    EXPECT_THAT(service->Locations().GetUnlockedLocationIds(), ElementsAre("garden", "harbour", "hall"));
}

// Two numbers are kept for a trophy: `trophy_cup` for the level won and `trophy_cup_in_lobby` for
// the level placed. `EqualizeLevelTrophy` brings the second up to the first.
TEST_F(BuilderProgressTest, TrophyLevelsRiseToTheirMaximumAndArePendingUntilPlaced) {
    EXPECT_EQ(trophies->GetMaxLevel("cup"), 3);
    EXPECT_EQ(trophies->GetMaxLevel("medal"), 0);
    // With a maximum of 0 there is no level to rise to, so no key is written for an unknown type.
    trophies->IncrementLevelTrophy("medal");
    EXPECT_FALSE(CustomPreferenceStore::HasKey("trophy_medal"));

    trophies->IncrementLevelTrophy("cup");
    trophies->IncrementLevelTrophy("cup");
    EXPECT_EQ(CustomPreferenceStore::GetInt("trophy_cup"), 2);
    EXPECT_EQ(trophies->GetLevelTrophyInLobby("cup"), 0);
    EXPECT_FALSE(trophies->IsMaxLevelInLobby("cup"));

    trophies->EqualizeLevelTrophy("cup");
    EXPECT_EQ(CustomPreferenceStore::GetInt("trophy_cup_in_lobby"), 2);

    // From level 2, three more steps would lead to 5; the level stops at the maximum of 3.
    for (int i = 0; i < 3; ++i) trophies->IncrementLevelTrophy("cup");
    EXPECT_EQ(trophies->GetLevelTrophy("cup"), 3);
    trophies->EqualizeLevelTrophy("cup");
    EXPECT_TRUE(trophies->IsMaxLevelInLobby("cup"));
    // A type without data has nothing to place, so its shelf is full.
    EXPECT_TRUE(trophies->IsMaxLevelInLobby("medal"));
    // Links that lead nowhere give no template.
    EXPECT_EQ(TrophiesService::GetTemplateTrophy("cup", 1), nullptr);
    EXPECT_EQ(RewardedVideoRewards::GetWithBuilderItemVariant("bench", "stone_ads"), "builder_bench_stone_ads");
}

}  // namespace

}  // namespace Inkvale::UiKit
