#include "engine/physics/FixedJoint2D.h"
#include "levels/PlacedObjects.h"
#include "shooting/projectiles/RangeTest.h"

namespace Inkvale {
namespace {

using PlacedObjects::PropAt;

/// A wooden box that links a metal one is welded to it, and welded again whenever a stroke or a reload rebuilds both.
class WeldedProps : public RangeTest {
protected:
    struct Pair {
        Ref<PhysicalLevelObject> wood;
        Ref<PhysicalLevelObject> anchor;
    };

    static Pair Find() { return {PropAt({-41, 66.4f}), PropAt({-28.2f, 66.4f})}; }

    /// Shoves the anchor along the ledge and off it, and gives how far the wooden box came and how far it strayed.
    std::pair<float, float> Shove(const Pair& pair) {
        const Vector2 start = pair.wood->transform->Position();
        const Vector2 apart = Vector2(pair.wood->transform->Position()) - Vector2(pair.anchor->transform->Position());
        pair.anchor->GetRigidbody2D()->WakeUp();
        pair.anchor->GetRigidbody2D()->SetVelocity({60, 0});
        Wait(0.5);
        const Vector2 now = Vector2(pair.wood->transform->Position()) - Vector2(pair.anchor->transform->Position());
        return {glm::distance(Vector2(pair.wood->transform->Position()), start), glm::distance(now, apart)};
    }
};

TEST_F(WeldedProps, MoveAsOneAlsoAfterEachRedrawAndReload) {
    Open("test_levels_props", "--pref main_drw_tutorial=1");
    for (const char* reset : {"", "draw -50 -61 -58 -61", "press ReloadButton\nuntil state Playing"}) {
        SCOPED_TRACE(reset);
        if (*reset != '\0') Run(reset);
        const Pair pair = Find();
        ASSERT_EQ(pair.wood->GetComponents<FixedJoint2D>().size(), 1u);
        ASSERT_TRUE(pair.anchor->GetComponents<FixedJoint2D>().empty()) << "only the one that links is welded";
        const auto [came, strayed] = Shove(pair);
        EXPECT_GT(came, 5);
        EXPECT_LT(strayed, 0.5f);
    }
}

}  // namespace
}  // namespace Inkvale
