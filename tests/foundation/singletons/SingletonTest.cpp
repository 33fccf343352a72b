/*
 * Checks the lifetime of scene singletons and of settings assets by asking for their instances
 * before, between and after creation, destruction and a scene load. The empty types below exist so
 * that each has an instance slot of its own. Log counts show that a message is written once, not
 * on each access.
 */
#include "engine/scene/Scene.h"
#include "foundation/FoundationTest.h"
#include "foundation/appinfo/TargetSettings.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {
namespace {

struct Manager : SingletonBehaviour<Manager> {};
struct OtherManager : SingletonBehaviour<OtherManager> {};
struct Unwritten : AssetSingleton<Unwritten> {};

using SingletonTest = FoundationTest;

TEST_F(SingletonTest, TheFirstToWakeIsTheOneAndNoneIsMadeAfterTheLastIsGone) {
    const Ref<Manager> first = SceneObject::Create("First")->AddComponent<Manager>();
    const Ref<Manager> second = SceneObject::Create("Second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(TimesLogged("More than one"), 1);

    Destroy(first);
    Destroy(second);
    // The destruction needs frames to take effect before the instance is asked for again.
    RunFrames();
    EXPECT_FALSE(Manager::Instance());
    // The refusal to make a new instance is kept per type: this one never had an instance and is
    // still made on demand.
    EXPECT_TRUE(OtherManager::Instance());
}

TEST_F(SingletonTest, OneMadeOnDemandOutlivesTheScene) {
    EXPECT_FALSE(Manager::InstanceIfExist());
    const Ref<Manager> made = Manager::Instance();
    AddDocument("templates/Empty", "{}");
    Scene::Get().Load("templates/Empty");
    RunFrames();
    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_EQ(made->sceneObject->Path(), "AutoSingletons/Manager");
    EXPECT_EQ(TimesLogged("Create singleton : Manager"), 1);
}

TEST_F(SingletonTest, SettingsLoadByClassNameOrFallBackWithOneWarning) {
    EXPECT_EQ(TargetSettings::ApplicationName(), "Inkvale");
    EXPECT_FALSE(Unwritten::DoesInstanceExist());
    const Ref<Unwritten> standIn = Unwritten::Instance();
    RunFrames();
    EXPECT_EQ(Unwritten::Instance(), standIn);
    EXPECT_EQ(TimesLogged("No instance of Unwritten found"), 1);
}

}  // namespace
}  // namespace Inkvale
