/*
 * Checks two generations of object pool and a callback cache. The fixture registers a component
 * and a template holding it, and the tests take copies of that template's root, return them and
 * take them again. Each hook of the component appends one letter to a string, so the string shows
 * which hooks a pool called and in what order. References that turn null after some frames show
 * which objects a pool let go.
 */
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Template.h"
#include "foundation/FoundationTest.h"
#include "foundation/pools/CallbackCache.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/pools/obsolete/ObjectPoolHelper.h"
#include "foundation/pools/obsolete/PoolManager.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

// Lower case marks the hook of the General pool, capitals those of the Obsolete one, so a single
// string tells both apart.
struct Shard : Component, General::IPoolRestorable, Obsolete::IPoolCallback {
    void Restore() override { calls += 'r'; }
    void OnCreateFromPool() override { calls += 'C'; }
    void OnPop() override { calls += 'P'; }
    void OnReturnToPool() override { calls += 'R'; }
    void OnPush() override { calls += 'U'; }
    std::string calls;
};

class PoolsTest : public FoundationTest {
protected:
    PoolsTest() {
        TypeRegistry::Add<Shard>("Shard");
        AddDocument("templates/Shard", R"({"Shard": {}})");
        original = Assets::Require<Template>("templates/Shard").Root();
    }

    SceneObject* original;
};

TEST_F(PoolsTest, AUnitIsParkedOnceAndTakenAgainUnlessItWasDestroyed) {
    General::Pool& pool = General::PoolManager::Instance()->Pool();
    const Ref<Shard> first = pool.TakeObject<Shard>(original);
    const Ref<Shard> second = pool.TakeObject<Shard>(original);
    // Returning `first` twice answers true both times, but parks it once: its string holds a
    // single "r".
    for (const Shard* returned : {second, first, first}) EXPECT_TRUE(pool.Restore(returned));
    // The template's own root was not taken from the pool, so it is refused.
    EXPECT_FALSE(pool.Restore(original));
    EXPECT_EQ(first->calls, "r");
    EXPECT_FALSE(first->IsActiveAndEnabled());

    // A parked unit can be destroyed from outside; the next taking must pass over it and give
    // `first`.
    Destroy(second->sceneObject);
    EXPECT_EQ(pool.TakeObject<Shard>(original), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    // While `first` is taken out, clearing without force answers false; with true it succeeds and
    // `first` is gone after the frames.
    EXPECT_FALSE(pool.Clear(false));
    EXPECT_TRUE(pool.Clear(true));
    RunFrames();
    EXPECT_FALSE(first);
}

TEST_F(PoolsTest, APlainObjectLivesForAsLongAsItsGroup) {
    General::Pool& pool = General::PoolManager::Instance()->MakePool("plain");
    Object key;
    // The reference does not own the object: it turns null once the group is cleared, though it is
    // still in scope.
    const Ref<Object> plain = pool.TakeObject<Object>(&key);
    RunFrames();
    EXPECT_TRUE(pool.Restore(plain));
    General::PoolManager::Instance()->ClearPool("plain");
    RunFrames();
    EXPECT_FALSE(plain);
    EXPECT_EQ(General::PoolManager::Instance()->GetPool("plain"), nullptr);
}

TEST_F(PoolsTest, TheOlderPoolCallsBackAndPassesOverDestroyedObjects) {
    using Helper = Obsolete::ObjectPoolHelper;
    const Ref<SceneObject> unpooled = Helper::Clone(original);
    const Ref<SceneObject> kept = Helper::Clone(original, true);
    const Ref<SceneObject> lost = Helper::Clone(original, true);
    for (SceneObject* returned : {unpooled, kept, kept, lost}) Helper::ReturnToPool(returned);
    Destroy(lost);
    RunFrames();
    EXPECT_FALSE(unpooled);
    EXPECT_EQ(Helper::Clone(original, true), kept);
    // Taking adds C then P, returning adds R then U. The second return of `kept` adds nothing, and
    // the second taking adds C and P again.
    EXPECT_EQ(kept->GetComponent<Shard>()->calls, "CPRUCP");

    Obsolete::ObjectPool* const pool = Obsolete::PoolManager::Instance()->FindPool(original);
    pool->autoExtend = false;
    // `kept` is out and `lost` is destroyed, so a pool that may not grow has nothing to give.
    EXPECT_FALSE(pool->Pop());
}

TEST_F(PoolsTest, ACallbackCacheAnswersEachCallerOnce) {
    CallbackCache<int> cache;
    std::vector<int> answers;
    const Callback<int> note = [&](int value) { answers.push_back(value); };
    cache.AddCallback("key", note);
    // The same callback under the same key counts once, while the separate lambda below is a
    // second caller. The first call answers 3 and -3 and uses up the key, so the call with 4 finds
    // nobody.
    cache.AddCallback("key", note);
    cache.AddCallback("key", [&](int value) { answers.push_back(-value); });
    EXPECT_TRUE(cache.Call("key", 3));
    EXPECT_FALSE(cache.Call("key", 4));
    EXPECT_THAT(answers, ElementsAre(3, -3));
}

}  // namespace
}  // namespace Inkvale
