/*
 * Tests the maker of the track's cells and level numbers on its own, without the screen. A copy is
 * made under a parent, given back, and asked for again, and its identity shows whether it came
 * from the right pool. The last test uses a second maker without a catalogue.
 */
#include "app/GameTest.h"
#include "core/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/seasonevent/ui/SeasonEventElements.h"
#include "events/seasonevent/ui/UiSeasonEventRewardElement.h"

namespace Inkvale {
namespace {

using enum SeasonEventRewardType;

/// The track's makers over the game's own catalogue, with a parent at twice the scale that already has a child.
class SeasonEventElementsTest : public GameTest {
protected:
    // The game has to be booted before the maker is built, because its catalogue comes from the
    // content storage. That is also why the maker is an optional filled in here.
    void SetUp() override {
        Boot();
        Run("wait 1");
        elements.emplace(Content::Storage().Get());
        parent = SceneObject::Create("Track");
        parent->transform->SetLocalScale(2.0f);
        // With a child already there, a new cell that is first has been placed first and did not
        // just happen to be alone.
        SceneObject::Create("Earlier", parent->transform);
    }

    std::optional<SeasonEventElements> elements;
    Ref<SceneObject> parent;
};

TEST_F(SeasonEventElementsTest, EachRowsCellComesFirstUnderItsParentAndGoesBackIntoItsOwnRowsPool) {
    for (const SeasonEventRewardType row : {Simple, Pass, Main, Bonus}) {
        SCOPED_TRACE(EnumName(row));
        const Ref<UiSeasonEventRewardElement> cell = elements->CreateUiSeasonEventRewardElement(row, parent->transform);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->RewardType(), row);
        EXPECT_EQ(parent->transform->Children().front(), cell->transform);
        // The parent's scale of 2 must be the result, so the cell's own local scale has to be 1.
        EXPECT_EQ(cell->transform->LossyScale(), Vector3(2.0f));

        elements->DestroyUiSeasonEventRewardElement(cell);
        EXPECT_FALSE(cell->sceneObject->IsActiveSelf());
        EXPECT_NE(cell->transform->Parent(), parent->transform);
        // Getting the same cell again shows that giving it back kept it for reuse and did not
        // destroy it.
        EXPECT_EQ(elements->CreateUiSeasonEventRewardElement(row, parent->transform), cell);
    }
    // A pass cell given back is not handed out for another row.
    const Ref<UiSeasonEventRewardElement> pass = elements->CreateUiSeasonEventRewardElement(Pass, parent->transform);
    elements->DestroyUiSeasonEventRewardElement(pass);
    EXPECT_NE(elements->CreateUiSeasonEventRewardElement(Simple, parent->transform), pass);
    EXPECT_EQ(elements->CreateUiSeasonEventRewardElement(Pass, parent->transform), pass);
}

// Two numbers in use at once must be different objects. Only after the first is given back may it
// be handed out again.
TEST_F(SeasonEventElementsTest, ALevelNumberIsReusedAndARowWithoutATemplateGivesNothing) {
    const Ref<UiSeasonEventLevelElement> first = elements->CreateUiSeasonEventLevelElement(parent->transform);
    const Ref<UiSeasonEventLevelElement> second = elements->CreateUiSeasonEventLevelElement(parent->transform);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(parent->transform->Children().front(), second->transform);
    elements->DestroyUiSeasonEventLevelElement(first);
    EXPECT_EQ(elements->CreateUiSeasonEventLevelElement(parent->transform), first);

    Events();
    EXPECT_FALSE(elements->CreateUiSeasonEventRewardElement(SeasonEventRewardType::None, parent->transform));
    // A value that belongs to no row is treated like None: an empty result and one logged event,
    // two in all for both calls.
    EXPECT_FALSE(elements->CreateUiSeasonEventRewardElement(static_cast<SeasonEventRewardType>(5), parent->transform));
    EXPECT_EQ(CountEvents({"Not Implemented"}), 2);
    // Giving back null must be harmless for both kinds.
    elements->DestroyUiSeasonEventRewardElement(nullptr);
    elements->DestroyUiSeasonEventLevelElement(nullptr);
}

// A maker built on null returns empty results.
TEST_F(SeasonEventElementsTest, WithoutACatalogueNothingIsMadeAndAStrangersCopyStaysWhereItIs) {
    SeasonEventElements bare(nullptr);
    EXPECT_FALSE(bare.CreateUiSeasonEventLevelElement(parent->transform));
    EXPECT_FALSE(bare.CreateUiSeasonEventRewardElement(Simple, parent->transform));

    // A cell of another maker has no pool here: it stays as it is.
    const Ref<UiSeasonEventRewardElement> cell = elements->CreateUiSeasonEventRewardElement(Simple, parent->transform);
    bare.DestroyUiSeasonEventRewardElement(cell);
    EXPECT_TRUE(cell->sceneObject->IsActiveSelf());
    EXPECT_EQ(cell->transform->Parent(), parent->transform);
}

}  // namespace
}  // namespace Inkvale
