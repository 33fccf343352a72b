/*
 * Tests the life of scene objects: callbacks, destruction, cloning, templates, transforms, fixed
 * steps and quitting. Objects are spawned from JSON, and their Probe components raise a static
 * event in most callbacks. The fixture listens to it and joins the calls into one string, which a
 * test takes and compares with the expected order. Taking the string empties it, so a check sees
 * only the calls since the last one taken.
 */
#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Abstract, so that a list of orders has to hold derived objects; the "class" in the JSON picks
// which one is made.
struct Order : Object {
    virtual Transform* Goal() const = 0;
};

struct FollowOrder : Order {
    void Fields(FieldVisitor& visit) override { visit("goal", goal); }
    Transform* Goal() const override { return goal; }
    Ref<Transform> goal;
};

struct Probe : Behaviour {
    // Static, so that one listener hears all probes, including those made later by spawning or
    // cloning.
    static inline Event<Probe*, std::string_view> OnCall;

    void Fields(FieldVisitor& visit) override {
        Behaviour::Fields(visit);
        // The JSON name differs from the member's because friend is a C++ keyword.
        visit("friend", companion);
        visit("orders", orders);
    }
    void Awake() override { OnCall.Raise(this, "wake"); }
    void OnEnable() override { OnCall.Raise(this, "enable"); }
    void Start() override { OnCall.Raise(this, "start"); }
    // Counted rather than raised, so that the number of fixed steps in a frame does not disturb
    // the expected call strings.
    void FixedUpdate() override { ++steps; }
    void Update() override { OnCall.Raise(this, "update"); }
    void OnDisable() override { OnCall.Raise(this, "disable"); }
    void OnDestroy() override { OnCall.Raise(this, "destroy"); }

    Ref<Probe> companion;
    std::vector<std::shared_ptr<Order>> orders;
    int steps = 0;
};

class SceneTest : public EngineTest, public Object {
protected:
    SceneTest() {
        TypeRegistry::Add<Probe>("Probe");
        TypeRegistry::Add<FollowOrder>("FollowOrder");
        // The fixture is itself an Object and registers as the listener. The first call is written
        // without a comma, so the string reads like "wake A, wake B".
        Probe::OnCall.Add(this, [this](Probe* probe, std::string_view call) {
            calls += fmt::format("{}{} {}", calls.empty() ? "" : ", ", call, probe->Name());
        });
    }

    std::string TakeCalls() { return std::exchange(calls, {}); }
    Ref<SceneObject> SpawnFamily() {
        return Spawn(R"({"name":"A","Probe":{},"children":[{"name":"B","Probe":{}},{"name":"C","Probe":{}}]})");
    }

    std::string calls;
};

TEST_F(SceneTest, CallbacksComeInOrderAndFreeingWaitsForTheEndOfTheFrame) {
    // C starts inactive and is expected in none of the strings below, not even for wake or
    // destroy.
    const Ref<SceneObject> a = Spawn(R"({"name":"A","Probe":{},"children":[
        {"name":"B","Probe":{}}, {"name":"C","active":false,"Probe":{}}]})");
    // The whole family wakes before the first one is enabled, parents before children.
    EXPECT_EQ(TakeCalls(), "wake A, wake B, enable A, enable B");
    RunFrames();
    EXPECT_EQ(TakeCalls(), "start A, start B, update A, update B");

    Destroy(a);
    // Destroying twice must not disable or destroy a second time.
    Destroy(a);
    EXPECT_EQ(TakeCalls(), "disable A, disable B");
    // The object is only marked so far; the reference turns null once the end of the frame has
    // freed it.
    EXPECT_NE(a, nullptr);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "destroy A, destroy B");
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(Scene::Get().ObjectCount(), 0);
}

TEST_F(SceneTest, DestroyingItselfItsParentOrALaterObjectInsideAnyCallbackDoesNoHarm) {
    // Six moments times three victims make 18 runs. B is the one that acts, so A is its parent, B
    // itself, and C a sibling that comes later in the order.
    for (const std::string_view moment : {"wake", "enable", "start", "update", "disable", "destroy"}) {
        for (const std::string_view victim : {"A", "B", "C"}) {
            // Lives for a single pass, like the locals that its handler captures by reference.
            Object saboteur;
            Probe::OnCall.Add(&saboteur, [&](Probe* probe, std::string_view call) {
                if (call != moment || probe->Name() != "B") return;
                Transform* root = probe->transform->Root();
                if (Transform* target = victim == "A" ? root : root->Find(victim).Get()) Destroy(target->sceneObject);
            });
            const Ref<SceneObject> family = SpawnFamily();
            RunFrames(2);
            // When the victim was A, this reference may already be null, so Destroy has to accept
            // an empty one.
            Destroy(family);
            RunFrames();
            EXPECT_EQ(Scene::Get().ObjectCount(), 0) << moment << " " << victim;
        }
    }
}

TEST_F(SceneTest, AClonesInnerReferencesPointIntoTheCloneAndOuterOnesStay) {
    const Ref<Probe> outsider = Spawn(R"({"Probe":{}})")->GetComponent<Probe>();
    const Ref<Probe> source = Spawn(R"({"Probe":{"friend":"Hand","orders":[{"class":"FollowOrder","goal":"Arm/Hand"}]},
        "children":[{"name":"Arm","children":[{"name":"Hand","Probe":{}}]}]})")
                                  ->GetComponent<Probe>();
    // Set from code and not from JSON, to have a reference that leads out of the tree that is
    // cloned.
    source->companion->companion = outsider;
    // Cloning a component copies the whole object with its children and returns the copy's
    // matching component.
    const Ref<Probe> clone = Instantiate(source);

    EXPECT_EQ(clone->companion->transform, clone->transform->Find("Arm/Hand"));
    EXPECT_EQ(clone->orders.at(0)->Goal(), clone->companion->transform);
    // Would fail if source and clone shared one order object, since its goal could then point into
    // only one of the trees.
    EXPECT_EQ(source->orders.at(0)->Goal(), source->companion->transform);
    EXPECT_EQ(clone->companion->companion, outsider);
}

TEST_F(SceneTest, TemplatesExtendIncludeAndKeepTheirReferencesLocal) {
    AddDocument("test/Arm", R"({"params":{"reach":1},"Probe":{"friend":"Hand"},
        "children":[{"name":"Hand","position":["$reach",0],"Probe":{}},{"name":"Sleeve"}]})");
    AddDocument("test/Body", R"({"Probe":{},"children":[
        {"name":"Left","extends":"test/Arm"},{"name":"Right","extends":"test/Arm","with":{"reach":5}}]})");
    // Takes away the template's Probe with null, removes the sleeve of the right arm only, and
    // turns the existing Right by naming it again instead of adding a second one.
    const Ref<SceneObject> body = Spawn(R"({"extends":"test/Body","Probe":null,
        "set":{"Right/Sleeve":{"remove":true}},"children":[{"name":"Right","rotation":[0,180,0]}]})");

    EXPECT_EQ(body->GetComponent<Probe>(), nullptr);
    EXPECT_NE(body->transform->Find("Left/Sleeve"), nullptr);
    EXPECT_EQ(body->transform->Find("Right/Sleeve"), nullptr);
    // Right passes 5 for the reach, and half a turn about y makes that -5. Had "Hand" been found
    // in the left arm, x would be 1, from the default reach.
    EXPECT_FLOAT_EQ(body->transform->Find("Right")->GetComponent<Probe>()->companion->transform->Position().x, -5.0f);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderAMirroredScaledParent) {
    // A turn of 180 about y mirrors the picture, so the child's local angle and its scale of 0.5
    // must undo both the mirroring and the doubling.
    const Ref<SceneObject> parent = Spawn(R"({"position":[10,0],"rotation":[0,180,30],"scale":2})");
    Transform* child = Spawn(R"({"position":[3,4],"rotation":-45})")->transform;
    child->SetParent(parent->transform);

    EXPECT_LT(glm::distance(child->Position(), Vector3(3, 4, 0)), 1e-4f);
    // Angles are reported from 0 up, so -45 comes back as 315.
    EXPECT_NEAR(child->EulerAngles().z, 315.0f, 1e-3f);
    EXPECT_LT(glm::distance(child->LossyScale(), Vector3(1.0f)), 1e-4f);
    EXPECT_LT(glm::distance(parent->transform->EulerAngles(), Vector3(0, 180, 30)), 1e-3f);

    // With a scale of zero no local position can reach (1, 1); the child stays at the parent's
    // origin and must not become infinite or NaN.
    parent->transform->SetLocalScale(0.0f);
    child->SetPosition(Vector2(1, 1));
    // A quaternion of zeros is no rotation at all and has no length to normalise; it has to end up
    // as the unturned pose.
    child->SetRotation(Quaternion(0, 0, 0, 0));
    EXPECT_EQ(child->Position(), Vector3(10, 0, 0));
    EXPECT_NEAR(child->Right().x, 1.0f, 1e-5f);
}

TEST_F(SceneTest, PhysicsStepsFollowTimeAndNotFrames) {
    const Ref<Probe> probe = Spawn(R"({"Probe":{}})")->GetComponent<Probe>();
    for (const int framesPerSecond : {30, 60, 144}) {
        probe->steps = 0;
        RunSeconds(2.0, framesPerSecond);
        // 120 steps in two seconds are 60 a second at all three frame rates; one more or less is
        // allowed for a step that falls on the edge.
        EXPECT_NEAR(probe->steps, 120, 1);
    }
    // A step of zero length would never use up the frame's time, so the number of steps in one
    // frame has to be bounded.
    Time::SetFixedDeltaTime(0.0f);
    probe->steps = 0;
    RunFrames(1, 100.0);
    EXPECT_LT(probe->steps, 100);
}

TEST_F(SceneTest, PersistentObjectsOutliveASceneButNotTheQuit) {
    SpawnFamily();
    Spawn(R"({"name":"Keeper","Probe":{}})")->isPersistent = true;
    AddDocument("test/Next", R"({"children":[{"name":"New","Probe":{}}]})");
    Scene::Get().Load("test/Next");
    RunFrames();
    // Drops the calls from loading and from the family's end, so that only those of the quit are
    // compared.
    TakeCalls();

    AppLifecycle::Quit();
    // The quit disables everything before it destroys anything, and does both without another
    // frame. The family is absent because it went with the old scene.
    EXPECT_EQ(TakeCalls(), "disable Keeper, disable New, destroy Keeper, destroy New");
}

}  // namespace
}  // namespace Inkvale
