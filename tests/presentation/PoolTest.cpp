/*
 * Checks how component pools hand out, take back, trim and order the copies of one spawned
 * original. The tests ask the PoolManager for the original's pool, move copies through Pop and
 * Push or Return, and let time run for the add-ons.
 */
#include "core/pool/PoolManager.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/PresentationTest.h"

namespace Inkvale {

namespace {

class PoolTest : public PresentationTest {
protected:
    Ref<Component> original = Spawn(R"({"CanvasGroup": {}})")->GetComponent<CanvasGroup>();
};

TEST_F(PoolTest, ReusesTheCopyPushedLastAndGrowsWhenDry) {
    PoolManager& pools = *PoolManager::Instance();
    ComponentPool& pool = *pools.GetComponentPool(original);
    const Ref<Component> first = pool.Pop();
    const Ref<Component> second = pool.Pop();
    ASSERT_NE(first.Get(), second.Get());
    EXPECT_TRUE(first->sceneObject->IsActiveInHierarchy());
    EXPECT_EQ(first->transform->Parent(), nullptr);
    // Asking with a copy leads to the pool of its original.
    EXPECT_EQ(pools.GetComponentPool(second, false), &pool);

    // The first copy is pushed twice but counts once, which leaves two. It is also the last one
    // pushed, so it comes out next.
    for (Component* copy : {second.Get(), first.Get(), first.Get()}) pool.Push(copy);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_FALSE(first->sceneObject->IsActiveSelf());
    EXPECT_EQ(pool.Pop().Get(), first.Get());
}

TEST_F(PoolTest, NeverHandsOutADestroyedCopyAndDestroysOnlyStrangers) {
    PoolManager& pools = *PoolManager::Instance();
    ComponentPool& pool = *pools.GetComponentPool(original, true, 2);
    const Ref<Component> top = pool.Pop();
    pools.Return(top);
    // The copy on top is destroyed while it lies in the pool of two: the first Pop finds it gone
    // and returns nothing, the next returns the other copy.
    Destroy(top->sceneObject);
    EXPECT_FALSE(pool.Pop());
    EXPECT_TRUE(pool.Pop());

    const Ref<Component> stranger = Instantiate(original);
    pools.Return(stranger);
    // The original is no pooled copy either, yet returning it must leave it alive.
    pools.Return(original);
    RunFrames();
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(original);
}

TEST_F(PoolTest, AddOnsTrimQuietPoolsAndSortTheirAnchors) {
    Spawn(R"({"PoolManager": {"components": [{"class": "PoolManagerComponentLifeTime", "initialTime": 1},
                                             {"class": "PoolManagerComponentSorter", "initialTime": 0.5}]}})");
    ComponentPool& small = *PoolManager::Instance()->GetComponentPool(original, true, 2);
    ComponentPool& large = *PoolManager::Instance()->GetComponentPool(Instantiate(original), true, 4);
    RunSeconds(0.8);
    // The sorter, set to 0.5 seconds, has run by now and put the larger pool's anchor, 4 copies
    // against 2, in front.
    EXPECT_EQ(large.Data().rootTransform->SiblingIndex(), 0);

    small.Push(small.Pop());
    RunSeconds(0.8);
    EXPECT_EQ(large.Count(), 4);
    // At 1.6 seconds the large pool was still whole. By 2.0 it has gone from 4 to 3 and the small
    // one from 2 to 1: a quiet pool is not emptied at one go.
    RunSeconds(0.4);
    EXPECT_EQ(large.Count(), 3);
    EXPECT_EQ(small.Count(), 1);
}

}  // namespace

}  // namespace Inkvale
