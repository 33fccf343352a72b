/*
 * Checks single tweens, paths and sequences over exact stretches of game time. Tweens are found
 * again by an id or a target, and several tests drop the handle and rely on that. The fixture has
 * one object to move, one number for plain tweens to write and a list of words for callbacks, so
 * that both values and the order of calls can be compared.
 */
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Time.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using testing::ElementsAre;

class TweensTest : public EngineTest {
protected:
    // Linear easing makes the number the share of time that has passed, times the end value.
    Tween Count(float to, float seconds) {
        return Tweens::ToFloat(0, to, seconds, [this](float written) { value = written; }).SetEase(Ease::Linear);
    }
    Callback<> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    float X() const { return transform->Position().x; }

    Ref<Transform> transform = SceneObject::Create("Mover")->transform;
    // A plain tween starts at 0, so -1 means that nothing has been written yet.
    float value = -1;
    std::vector<std::string> notes;
};

TEST_F(TweensTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    Tweens::Move(transform, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note("done"));
    RunSeconds(0.25);
    transform->SetPosition(Vector2(6, 0));
    // The tween is halfway at this point. It read its start as 6, after the delay, so it stands at
    // 6 + 4 × 0.75 = 9; a start read at creation would give 7.5.
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 9, 1e-3) << "out-quad is three quarters of the way at half time";
    RunSeconds(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_EQ(Tweens::Count(), 0u);
}

/// The angle of the turn from one pose to the other, whichever sign each quaternion has.
float DegreesBetween(Quaternion a, Quaternion b) {
    // The dot product is the cosine of half the angle. Its sign is dropped because q and -q are
    // the same rotation, and the bound of 1 keeps a rounding error from making acos return NaN.
    return glm::degrees(2 * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

TEST_F(TweensTest, AQuaternionTurnGoesTheShortArcEvenlyBetweenTiltedPoses) {
    // Pitched down and then yawed round: by Euler angles the way between passes through a roll.
    const Quaternion from = LookRotation({0, -1, 1}), to = LookRotation({-1, -1, -1});
    transform->SetRotation(from);
    const Tween tween = Tweens::Rotate(transform, to, 1).SetEase(Ease::Linear);
    const float whole = DegreesBetween(from, to);
    // At 180 degrees there would be no single short way, and the checks below would mean nothing.
    ASSERT_LT(whole, 180);
    for (const float at : {0.25f, 0.5f, 0.75f}) {
        tween.Goto(at);
        const Quaternion now = transform->Rotation();
        // The two distances add up to the whole turn, which holds only for a pose on the short arc
        // itself; a detour would make the sum larger.
        EXPECT_NEAR(DegreesBetween(from, now), whole * at, 0.05) << at;
        EXPECT_NEAR(DegreesBetween(now, to), whole * (1 - at), 0.05) << at;
    }
    RunSeconds(1.1);
    EXPECT_LT(DegreesBetween(transform->Rotation(), to), 0.01);
    EXPECT_LT(glm::distance(transform->Forward(), Normalized(Vector3(-1, -1, -1))), 1e-4);
}

TEST_F(TweensTest, ALocalQuaternionTurnKeepsToItsParentAndTakesTheNearSign) {
    const Ref<Transform> parent = SceneObject::Create("Parent")->transform;
    parent->SetRotation(FromEuler({0, 90, 0}));
    transform->SetParent(parent, Keep::LocalPose);
    transform->SetLocalRotation(FromEuler({10, 0, 0}));
    // The same rotation written with the other sign must not send it the long way round.
    Tweens::LocalRotate(transform, -FromEuler({20, 0, 0}), 1).SetEase(Ease::Linear).Goto(0.5f);
    // Halfway between 10 and 20 degrees of pitch. The parent's quarter turn must not enter into
    // it, so the angle between parent and child is 15 as well.
    EXPECT_NEAR(transform->LocalEulerAngles().x, 15, 0.01);
    EXPECT_NEAR(DegreesBetween(parent->Rotation(), transform->Rotation()), 15, 0.01);
}

TEST_F(TweensTest, AShakeInSpaceMovesEachAxisWithinItsStrengthAndEndsWhereItBegan) {
    transform->SetLocalPosition(Vector3(1, 2, 3));
    Tweens::ShakePosition(transform, 1, Vector3(0, 2, 5), 20, 90, false);
    Vector3 farthest(0);
    // 55 frames stay inside the one second of the shake; the 0.2 s afterwards run past its end.
    for (int frame = 0; frame < 55; ++frame) {
        RunSeconds(1.0 / 60);
        farthest = glm::max(farthest, glm::abs(transform->LocalPosition() - Vector3(1, 2, 3)));
    }
    EXPECT_EQ(farthest.x, 0) << "no strength, no shake";
    EXPECT_GT(farthest.y, 0.2f);
    EXPECT_LE(farthest.y, 2.001f);
    EXPECT_GT(farthest.z, 0.5f);
    EXPECT_LE(farthest.z, 5.001f);
    RunSeconds(0.2);
    EXPECT_EQ(transform->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(TweensTest, OnlyUnscaledOnesWriteWhileTimeStands) {
    // Even a tween of no length waits for scaled time to move, so the number stays at -1.
    Count(1, 0);
    Tweens::Move(transform, {1, 0, 0}, 0.1f).SetUnscaled();
    Time::SetScale(0);
    RunSeconds(0.2);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweensTest, LoopsRestartSwingBackOrAddUp) {
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 2.5f}, {LoopType::Yoyo, 7.5f}, {LoopType::Incremental, 12.5f}}) {
        const Tween tween = Count(10, 1).SetLoops(Tween::endless, type).OnComplete(Note("done"));
        // A quarter into the second round: Restart is at 2.5, Yoyo on its way back at 7.5, and
        // Incremental at 10 + 2.5.
        RunSeconds(1.25);
        // An endless tween has no end to jump to, so Complete leaves it playing. Kill with
        // completion likewise writes no end value and makes no call.
        tween.Complete();
        EXPECT_TRUE(tween.IsPlaying());
        tween.Kill(true);
        EXPECT_NEAR(value, expected, 1e-3) << EnumName(type);
    }
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweensTest, TurnsTheShortWayUnlessToldOtherwise) {
    // From 10 to 270 the short way is 100 degrees backwards, halfway at -40 or 320. Beyond-360
    // mode goes the 260 degrees forwards, halfway at 140.
    for (const auto& [mode, halfWay] : {std::pair{RotateMode::Fast, 320.f}, {RotateMode::FastBeyond360, 140.f}}) {
        transform->SetEulerAngles({0, 0, 10});
        Tweens::Rotate(transform, {0, 0, 270}, 1, mode).SetEase(Ease::Linear).Goto(0.5f);
        EXPECT_NEAR(transform->EulerAngles().z, halfWay, 0.01);
        Tweens::Kill(transform);
    }
}

TEST_F(TweensTest, RelativeAndAdditiveMovesAndWobblesEndWhereTheyShould) {
    transform->SetPosition(Vector2(1, 0));
    Tweens::MoveBy(transform, {2, 0, 0}, 0.2f);
    // Both run at once and each adds its own share, so the result is 1 + 2 + 4. Two tweens that
    // wrote absolute positions would undo each other.
    Tweens::MoveBy(transform, {4, 0, 0}, 0.3f);
    RunSeconds(0.4);
    EXPECT_NEAR(X(), 7, 1e-4);
    Tweens::Move(transform, {3, 0, 0}, 1).SetRelative().Complete();
    EXPECT_NEAR(X(), 10, 1e-4);

    const Vector3 start = transform->Position();
    Tweens::ShakePosition(transform, 0.5f, 2, 20);
    Tweens::PunchScale(transform, Vector3(1), 0.5f);
    RunFrames(3);
    EXPECT_GT(glm::distance(transform->Position(), start), 1);
    EXPECT_GT(transform->LocalScale().x, 1.5f);
    RunSeconds(0.5);
    // Exact equality, because any remainder would build up over repeated shakes.
    EXPECT_EQ(transform->Position(), start);
    EXPECT_EQ(transform->LocalScale(), Vector3(1));
}

TEST_F(TweensTest, ViewShortcutsChangeOnlyTheirOwnPart) {
    const Ref<SceneObject> card =
        Spawn(R"({"rect": {"position": [3, 4]}, "CanvasGroup": {}, "Image": {"color": "#f00"}, "SpriteRenderer": {}})");
    const Ref<RectTransform> rect = card->GetComponent<RectTransform>();
    Tweens::AnchoredMoveY(rect, 20, 1);
    Tweens::Fade(card->GetComponent<CanvasGroup>(), 0.25f, 1);
    Tweens::Fade(card->GetComponent<Graphic>(), 0.5f, 1);
    Tweens::Tint(card->GetComponent<SpriteRenderer>(), Color::Black(), 1);
    Tweens::CompleteAll();
    // The x of 3 stays, as the red does under the faded image below.
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(3, 20));
    EXPECT_EQ(card->GetComponent<CanvasGroup>()->alpha, 0.25f);
    EXPECT_EQ(card->GetComponent<Graphic>()->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(card->GetComponent<SpriteRenderer>()->color, Color::Black());
}

TEST_F(TweensTest, IsFoundByIdOrTargetAndDiesWithEither) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    Count(1, 1).SetId(&notes).SetTarget(owner).OnComplete(Note("counted"));
    // Null must match no tween, not every tween without an id or target.
    Tweens::Kill(nullptr);
    Tweens::Pause(&notes);
    RunFrames();
    EXPECT_EQ(value, -1);
    Tweens::Resume(owner);
    Tweens::MultiplyTimeScale(owner, 2);
    // At double speed a quarter second covers half of the way.
    RunSeconds(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    // Jumps to the end without the callback; the empty list at the end of the test covers this one
    // too.
    Tweens::Complete(&notes, false);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(Tweens::IsTweening(owner));

    Count(1, 1).SetId(owner).OnComplete(Note("orphan"));
    // The target is replaced, yet the tween must still end with the transform it moves, or it
    // would write to a destroyed object.
    Tweens::Move(transform, {1, 0, 0}, 1).SetTarget(&notes).OnComplete(Note("moved"));
    Destroy(owner);
    Destroy(transform->sceneObject);
    RunSeconds(2);
    EXPECT_EQ(Tweens::Count(), 0u);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweensTest, CallbacksMayKillCompleteAndStartTweens) {
    // Completes all tweens from inside a tween's own write, and the callback does so again. The
    // delayed call is finished early by this, and each word must still come once.
    Tweens::ToFloat(0, 1, 1, [](float) { Tweens::KillAll(true); }).OnComplete([this] {
        notes.push_back("first");
        Tweens::KillAll(true);
        Count(5, 0.1f);
    });
    Tweens::DelayedCall(9, Note("second"));
    RunFrames();
    EXPECT_THAT(notes, testing::UnorderedElementsAre("first", "second"));
    // A tween started in a callback runs too, and its 8 is the last value written.
    Count(7, 0.1f).OnComplete([this] { Count(8, 0); });
    RunSeconds(0.2);
    EXPECT_EQ(value, 8);
}

TEST_F(TweensTest, ASequencePlaysItsStepsInOrderEvenInOneFrame) {
    const Sequence inner = Tweens::NewSequence()
                               .AppendCallback(Note("inner"))
                               .Append(Tweens::LocalMoveX(transform, 3, 0.05f).SetRelative());
    const Sequence sequence = Tweens::NewSequence()
                                  .Append(Tweens::LocalMoveX(transform, 10, 0.05f).OnComplete(Note("moved")))
                                  .Join(Count(1, 0.05f).SetDelay(0.05f).OnComplete(Note("joined")))
                                  .AppendInterval(0.05f)
                                  .Append(inner)
                                  .InsertCallback(0, Note("start"))
                                  .AppendCallback(Note("last"))
                                  .OnComplete(Note("done"));
    Tweens::NewSequence().OnComplete(Note("empty"));
    // The first move ends at 0.05 and the joined count, with its delay, at 0.1. The interval
    // reaches 0.15 and the inner sequence 0.2.
    EXPECT_NEAR(sequence.Duration(), 0.2f, 1e-5);
    RunFrames(1, 0.3);
    // One frame of 0.3 s covers everything, so the order comes from the steps. The move and the
    // start callback both begin at 0, and the move was added first, so it finishes before "start"
    // is noted.
    EXPECT_THAT(notes, ElementsAre("moved", "start", "joined", "inner", "last", "done", "empty"));
    // The inner move is relative and must read its start only when its turn comes: 10 + 3.
    EXPECT_EQ(X(), 13);
}

TEST_F(TweensTest, ASequenceLoopsAndSeeksBothWays) {
    const auto make = [&](LoopType type) {
        // Each sequence has to begin from 0, since its first move reads its start from the
        // transform.
        transform->SetPosition(Vector2(0));
        return Tweens::NewSequence()
            .Append(Tweens::LocalMoveX(transform, 10, 1).SetEase(Ease::Linear))
            .AppendCallback(Note("turn"))
            .Append(Tweens::LocalMoveX(transform, 30, 1).SetEase(Ease::Linear))
            .SetLoops(Tween::endless, type);
    };
    const Sequence yoyo = make(LoopType::Yoyo);
    // One round lasts 2 s, up to 10 and then to 30. 2.25 is mirrored to 1.75, giving 25; 3.5 to
    // 0.5, giving 5; and 5.5 lies 1.5 into the third round, giving 20. The last step seeks
    // backwards.
    for (const auto& [time, x] : {std::pair{1.5f, 20.f}, {2.25f, 25.f}, {3.5f, 5.f}, {5.5f, 20.f}, {0.25f, 2.5f}}) {
        yoyo.Goto(time);
        EXPECT_NEAR(X(), x, 1e-3) << time;
    }
    yoyo.Kill();

    make(LoopType::Restart);
    // An endless loop of no length must not keep the frame from ending.
    Tweens::NewSequence().AppendInterval(0).SetLoops(Tween::endless);
    RunSeconds(4.5);
    EXPECT_NEAR(X(), 5, 1e-2);
    // In 4.5 s the callback is passed at 1 and 3. The seeks before made no notes.
    EXPECT_THAT(notes, ElementsAre("turn", "turn"));
}

TEST_F(TweensTest, APathKeepsItsSpeedAndReportsEveryWaypointOnce) {
    std::vector<int> reached;
    Tweens::Path(transform, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 8, 0}}, 1)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int index) { reached.push_back(index); });
    // The path is 10 units long, so 0.3 s covers 3: two along x and one up. All waypoints passed
    // in this one frame are reported, the doubled point included.
    RunFrames(1, 0.3);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
    EXPECT_NEAR(transform->Position().y, 1, 1e-4);
    RunSeconds(1);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3, 4));

    const Tween curved = Tweens::Path(transform, {{12, 18, 0}, {60, 8, 0}}, 1, PathType::CatmullRom)
                             .SetEase(Ease::Linear)
                             .SetAutoKill(false);
    std::vector<float> strides;
    for (int frame = 0; frame < 60; ++frame) {
        const Vector3 before = transform->Position();
        RunFrames();
        strides.push_back(glm::distance(before, transform->Position()));
    }
    // Equal strides in every frame mean that the curve is walked by its length and not by its
    // parameter, which would speed up and slow down between points.
    EXPECT_THAT(strides, testing::Each(testing::FloatNear(strides.front(), 0.03f)));
    EXPECT_EQ(X(), 60);
    curved.Restart();
    RunFrames();
    EXPECT_LT(X(), 4);
}

}  // namespace
}  // namespace Inkvale
