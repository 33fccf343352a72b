#include "app/GameTest.h"
#include "core/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/league/ui/LeagueElements.h"
#include "events/league/ui/UiLeagueLeaderBoardElement.h"

namespace Inkvale {
namespace {

/// The league's makers over the game's own catalogue, with a parent at twice the scale that already has a child.
class LeagueElementsTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        Run("wait 1");
        rows.emplace(Content::Storage().Get());
        parent = SceneObject::Create("Board");
        parent->transform->SetLocalScale(2.0f);
        SceneObject::Create("Earlier", parent->transform);
    }

    std::optional<LeagueElements> rows;
    Ref<SceneObject> parent;
};

TEST_F(LeagueElementsTest, ABoardRowKeepsItsPlaceAmongTheChildrenAndComesBackOutOfThePoolItWentInto) {
    const Ref<UiLeagueLeaderBoardElement> row = rows->CreateUiLeagueLeaderBoardElement(parent->transform);
    ASSERT_TRUE(row);
    EXPECT_EQ(parent->transform->Children().back(), row->transform);
    EXPECT_EQ(row->transform->LossyScale(), Vector3(2.0f));

    rows->DestroyUiLeagueLeaderBoardElement(row);
    EXPECT_FALSE(row->sceneObject->IsActiveSelf());
    EXPECT_EQ(parent->transform->Children().size(), 1u);
    // Another maker's pool is the same: the row comes back out of it.
    LeagueElements other(Content::Storage().Get());
    EXPECT_EQ(other.CreateUiLeagueLeaderBoardElement(parent->transform), row);
    EXPECT_NE(other.CreateUiLeagueLeaderBoardElement(parent->transform), row);
}

TEST_F(LeagueElementsTest, AnEndRowIsMadeAfreshEachTimeAndNoPoolTakesIt) {
    const Ref<UiLeagueLeaderBoardElement> first = rows->CreateUiLeagueEndElement(parent->transform);
    const Ref<UiLeagueLeaderBoardElement> second = rows->CreateUiLeagueEndElement(parent->transform);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform->Parent(), parent->transform);

    // It goes with its screen: given back, it stays where it is.
    rows->DestroyUiLeagueLeaderBoardElement(first);
    rows->DestroyUiLeagueLeaderBoardElement(nullptr);
    Run("wait 0.1");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->sceneObject->IsActiveSelf());
    EXPECT_EQ(first->transform->Parent(), parent->transform);

    // So does a board row given to a maker that never popped one.
    LeagueElements bare(nullptr);
    const Ref<UiLeagueLeaderBoardElement> row = rows->CreateUiLeagueLeaderBoardElement(parent->transform);
    bare.DestroyUiLeagueLeaderBoardElement(row);
    EXPECT_TRUE(row->sceneObject->IsActiveSelf());
    EXPECT_FALSE(bare.CreateUiLeagueEndElement(parent->transform));
    EXPECT_FALSE(bare.CreateUiLeagueLeaderBoardElement(parent->transform));
}

}  // namespace
}  // namespace Inkvale
