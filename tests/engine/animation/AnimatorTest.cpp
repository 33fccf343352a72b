/*
 * Plays animator controllers written as JSON on a small tree of objects and checks poses, states,
 * events and refusals. Clip events and state changes write words into one shared list, which the
 * tests take out and compare in order. Time moves either through direct Update calls, where exact
 * poses matter, or through whole frames.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/assets/Assets.h"
#include "engine/base/ClassWide.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A type of its own, so that the class-wide list it selects is shared by the two note writers and
// by nothing else that keeps strings.
struct Notes : std::vector<std::string> {};

class NoteTaker final : public Component, public IClipEventReceiver {
    // An event in a controller names its method by text; this offers the two names, and an event
    // with another name is refused when the content is checked.
    void ClipMethods(ClipCall& call) override {
        call.Offer("Note", this, &NoteTaker::Note);
        call.Offer("Vanish", this, &NoteTaker::Vanish);
    }
    void Note(const std::string& text) { ClassWide<Notes>().push_back(text); }
    // Switches the animator's own object off from inside its update, the hard case for an event.
    void Vanish() { sceneObject->SetActive(false); }
};

class NotingState final : public StateMachineBehaviour {
    void OnStateEnter(Animator*) override { ClassWide<Notes>().push_back("enter"); }
    void OnStateExit(Animator*) override { ClassWide<Notes>().push_back("exit"); }
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The JSON names both types, so they must be registered before a template is spawned.
        TypeRegistry::Add<NoteTaker>("NoteTaker");
        TypeRegistry::Add<NotingState>("NotingState");
    }

    static std::string TemplateWith(std::string_view controller) {
        // The doubled braces are literal ones for the formatter; the controller text goes in at
        // the single pair. Hand stands at x = 5, so offsets can be told from positions.
        return fmt::format(R"({{"NoteTaker": {{}}, "Animator": {{"controller": {}}},
            "children": [{{"name": "Arm", "children": [{{"name": "Hand", "position": [5, 0]}}]}}]}})",
                           controller);
    }
    void Make(std::string_view controller) {
        animator = Spawn(TemplateWith(controller))->GetComponent<Animator>();
        hand = animator->transform->Find("Arm/Hand");
    }
    // Hands over the notes and leaves the list empty, so the next check sees only what came after.
    static std::vector<std::string> TakeNotes() { return std::exchange(ClassWide<Notes>(), {}); }

    Ref<Animator> animator;
    Ref<Transform> hand;
};

TEST_F(AnimatorTest, ClipsDriveTheirChannelsAndGiveThemBack) {
    // The question mark lets the track for Tail pass although there is no such child; without it
    // the content would be refused.
    Make(R"({"states": {"Idle": {"blend": 0.5}, "Wave": {"when": "Wave", "next": "Idle", "tracks": {
        "Hand:offset": [[0, [0, 2]], [1, [10, 2], "Linear"]], "Hand:rotation": [[0, 0], [1, 720, "Linear"]],
        "scale": 2, "Arm:active": [[0, true], [0.5, false]], "Tail?:scale": 3}}}})");
    animator->SetTrigger("Wave");
    EXPECT_EQ(hand->LocalPosition().y, 0);
    // The trigger is acted on in an update, not when it is set. A step of 0 enters Wave and
    // applies its first keys: the offset (0, 2) on top of (5, 0).
    animator->Update(0);
    EXPECT_EQ(hand->LocalPosition(), Vector3(5, 2, 0));
    // At 0.625 the offset is 6.25, so x is 11.25, and the turn is 450 degrees, which reads as 90.
    // Arm has been off since 0.5.
    animator->Update(0.625f);
    EXPECT_NEAR(hand->LocalPosition().x, 11.25f, 1e-4);
    EXPECT_NEAR(hand->LocalEulerAngles().z, 90, 0.01);
    EXPECT_FALSE(hand->sceneObject->IsActiveInHierarchy());
    // Wave ends at 1, which leaves 0.25 s of Idle's 0.5 s blend. The blend eases out, so halfway
    // through it is three quarters done: 2 has come down to 1.25, not 1.5.
    animator->Update(0.625f);
    EXPECT_NEAR(animator->transform->LocalScale().x, 1.25f, 1e-4);
    animator->Update(1);
    EXPECT_NEAR(hand->LocalPosition().x, 5, 1e-4);
    EXPECT_TRUE(hand->sceneObject->IsActiveInHierarchy());

    // After the blend the animator must let go of the channel, or it would write the old scale
    // over this one.
    animator->transform->SetLocalScale(7);
    RunFrames(2);
    EXPECT_EQ(animator->transform->LocalScale().x, 7);
}

TEST_F(AnimatorTest, ALongUpdateLosesNoEventOrNotice) {
    Make(R"({"states": {
        "First": {"next": "Loop", "length": 0.2, "behaviours": ["NotingState"], "events": [["end", "Note", "last"], [0, "Note", "first"]]},
        "Loop": {"loop": true, "length": 0.3, "blend": 1, "events": [[0.1, "Note", "round"]]}}})");
    // One step of 1 s spends 0.2 in First and 0.8 in Loop, whose event falls at 0.1, 0.4 and 0.7.
    // Events fire by their time, not by their place in the list, and the long blend holds none of
    // them back.
    animator->Update(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("enter", "first", "last", "exit", "round", "round", "round"));
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndActInTheOrderSet) {
    Make(R"({"bools": {"Locked": true}, "states": {
        "Idle": {"on": {"Open !Locked": "Open"}}, "Open": {},
        "A": {"when": "A", "behaviours": ["NotingState"]}, "B": {"when": "B"}}})");
    animator->SetTrigger("Open");
    // A trigger that the controller does not know is ignored, and does not appear among the names
    // below.
    animator->SetTrigger("Unknown");
    RunFrames(3);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetBool("Locked", false);
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Open"));

    // Both are used in one update, B first, so it ends in A. A is then entered again from itself,
    // which notes an exit and an enter. The reset B takes no part.
    animator->SetTrigger("B");
    animator->SetTrigger("A");
    RunFrames();
    animator->SetTrigger("A");
    animator->SetTrigger("B");
    animator->ResetTrigger("B");
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("enter", "exit", "enter"));

    // No transition out of A uses this trigger, so it is kept until Idle, entered by Play, can use
    // it.
    animator->SetTrigger("Open");
    animator->Play("Idle");
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_THAT(animator->TriggerNames(), ElementsAre("Open", "A", "B"));
}

TEST_F(AnimatorTest, StartsOverAfterAnEventDeactivatedItUnlessItKeepsItsState) {
    for (const bool keeps : {false, true}) {
        Make(R"({"states": {"Idle": {}, "Go": {"when": "Go", "events": [[0.1, "Vanish"], [0.5, "Note", "later"]]}}})");
        animator->keepsStateOnDisable = keeps;
        animator->SetTrigger("Go");
        // The object goes inactive at 0.1, so the note due at 0.5 must not come while it is off.
        RunSeconds(1);
        EXPECT_TRUE(TakeNotes().empty());
        animator->sceneObject->SetActive(true);
        RunSeconds(1);
        // Keeping its state, the clip runs on from where it stopped and reaches the note.
        // Otherwise it begins again in Idle with the trigger used up, and no note comes.
        EXPECT_EQ(animator->IsInState("Go"), keeps);
        EXPECT_EQ(TakeNotes().size(), keeps ? 1u : 0u);
    }
}

TEST_F(AnimatorTest, AnotherControllerStartsFromTheOwnPose) {
    AddDocument("animators/Base", R"({"states": {"Idle": {"tracks": {"Hand:scale": 3}}}})");
    AddDocument("animators/Other", R"({"states": {"Idle": {"tracks": {"scale": 4}}}})");
    // The two Idle states are merged: the scale track comes from the base and the behaviour from
    // here.
    Make(R"({"extends": "animators/Base", "states": {"Idle": {"behaviours": ["NotingState"]}}})");
    RunFrames();
    EXPECT_EQ(hand->LocalScale().x, 3);
    // A copy of the animator has a behaviour object of its own, so state held in one does not leak
    // into the other.
    EXPECT_NE(animator->GetBehaviour<NotingState>().Get(), Instantiate(animator)->GetBehaviour<NotingState>().Get());
    animator->SetController(Assets::Load<AnimatorController>("animators/Other"));
    RunFrames();
    // Back to 1, the scale the hand had before any controller; the new one must not take the old
    // one's 3 as its starting pose.
    EXPECT_EQ(hand->LocalScale().x, 1);
    EXPECT_EQ(animator->transform->LocalScale().x, 4);
    EXPECT_FALSE(animator->GetBehaviour<NotingState>());
}

TEST_F(AnimatorTest, BadContentIsRefusedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"events": [[0, "Jump"]]})", "no component answers the event \"Jump\""},
        {R"({"tracks": {"Foot:scale": 1}})", "no \"Foot\""},
        {R"({"tracks": {"Hand:color": "#fff"}})", "no colour"},
        {R"({"tracks": {"Hand:size": 1}})", "cannot be animated"},
        {R"({"tracks": {"scale": [[1, 1], [0, 2]]}})", "not in order"},
        {R"({"next": "Nowhere"})", "no state \"Nowhere\""},
        {R"({"behaviours": ["NoteTaker"]})", "unknown state behaviour"},
        {R"({"loop": true})", "needs a length"},
    };
    int index = 0;
    for (const auto& [state, reason] : cases) {
        // A path for each case keeps the documents apart. The content is checked without spawning,
        // so mistakes show before a template is used.
        const std::string path = fmt::format("templates/Bad{}", index++);
        AddDocument(path, TemplateWith(fmt::format(R"({{"states": {{"Idle": {}}}}})", state)));
        EXPECT_THAT([&] { Assets::Require<Template>(path).CheckContent(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
}

TEST_F(AnimatorTest, AButtonSquashesAndSpringsBack) {
    animator =
        Spawn(
            R"({"rect": {}, "Animator": {"controller": "animators/Button"}, "children": [{"name": "Body", "rect": {}}]})")
            ->GetComponent<Animator>();
    const Ref<Transform> body = animator->transform->Find("Body");
    animator->SetTrigger("Pressed");
    RunSeconds(0.2);
    EXPECT_LT(body->LocalScale().y, 0.95f);
    animator->SetTrigger("Selected");
    RunSeconds(0.1);
    EXPECT_GT(body->LocalScale().y, 1);
    RunSeconds(0.3);
    // Exact equality: the spring has to settle on the rest scale and not merely come near it.
    EXPECT_EQ(body->LocalScale(), Vector3(1));
}

}  // namespace
}  // namespace Inkvale
