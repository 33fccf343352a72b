/*
 * Checks the swipe code at two depths. The first cases call the arithmetic of a snap, a flick and
 * a rubber band directly and step time by hand. The later ones boot the menu, register a JSON
 * document, instantiate it and let Run pass the time that movement and scaling need before they
 * read the result. Page plays the part of a row entry there, so that what the controller does to
 * it can be read back as a scale and a button flag.
 */
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "events/boltreach/ui/UiBoltreachSwipe.h"
#include "gameflow/proposal/widgets/IUiSwipesRect.h"
#include "ui/MenuFixture.h"
#include "ui/swipe/PagedSwipeView.h"
#include "ui/swipe/SwipeSnap.h"
#include "ui/swipe/UiSwipesRectSwitchController.h"

namespace Inkvale {
namespace {

TEST(SwipeSnap, EndsExactlyOnATargetThatInterpolationMisses) {
    // Canvas coordinates in the thousands, where from + (target - from) × 1 can stay an ulp off in floats.
    Vector2 from{}, target{};
    // The scan stops at the first pair whose difference, added back to the start, rounds to
    // something other than the end. If no pair turned up, the assertion after the loops would stop
    // the test, since an ordinary pair would show nothing.
    bool found = false;
    for (float a = 1000.1f; a < 1100.0f && !found; a += 0.37f) {
        for (float b = -9000.3f; b < -8000.0f && !found; b += 0.53f) {
            const float step = b - a;
            const float reached = a + step * 1.0f;
            if (reached != b) {
                from = {a, 10.0f};
                target = {b, 10.0f};
                found = true;
            }
        }
    }
    ASSERT_TRUE(found);
    SwipeSnap snap{.from = from, .target = target};
    snap.last = from;
    int frames = 0;
    // The limit of 100 frames keeps a snap that never finishes from hanging the test.
    for (; !snap.IsDone() && frames < 100; ++frames) snap.Step(Curve::Linear(), 1.0f / 60.0f, 0.5f);
    EXPECT_TRUE(snap.IsDone());
    // The comparison is exact on purpose of the case: a tolerance of a few ulps would also accept
    // the interpolated value that misses the target.
    EXPECT_EQ(snap.last.x, target.x);
    // Half a second at 60 frames, and the frame that reaches the end: the end comes one frame after.
    EXPECT_LE(frames, 32);
}

TEST(SwipeSnap, AnEaseThatNeverReachesItsEndNeverEnds) {
    SwipeSnap snap{.from = {0, 0}, .target = {100, 0}};
    // 200 frames of 1/30 s are about 6.7 s, far beyond the half second asked for, so elapsed time
    // alone does not end a snap. The constant curve holds it halfway from 0 to 100, at 50.
    for (int frame = 0; frame < 200; ++frame) snap.Step(Curve::Constant(0.5f), 1.0f / 30.0f, 0.5f);
    EXPECT_FALSE(snap.IsDone());
    EXPECT_EQ(snap.last.x, 50.0f);
}

TEST(SwipeSnap, AFlickTurnsOnePageTowardsItsDirectionAndStaysAtTheEnds) {
    struct Case {
        int current;
        int count;
        float velocity;
        int page;
    };
    // Towards the start, the content moves back: the next page comes.
    for (const Case c :
         {Case{0, 3, -5.0f, 1}, Case{1, 3, 5.0f, 0}, Case{2, 3, -5.0f, 2}, Case{0, 3, 5.0f, 0}, Case{0, 1, -5.0f, 0}}) {
        SCOPED_TRACE(fmt::format("{} of {} at {}", c.current, c.count, c.velocity));
        // From page 0 of 3, a velocity of -5 gives page 1, and from page 1, +5 gives page 0. Page
        // 2 at -5 and page 0 at +5 stay put, as does a row of one page.
        EXPECT_EQ(SwipeSnap::Flicked(c.current, c.count, c.velocity), c.page);
    }
}

TEST(MansionSwipeRubber, GrowsWithTheOverDragAndNeverReachesTheView) {
    float last = 0.0f;
    for (const float over : {10.0f, 100.0f, 1000.0f, 100000.0f}) {
        const float give = SwipeDrag::RubberDelta(over, 1000.0f, 0.1f);
        // Since last starts at zero, the first round also demands a give above zero.
        EXPECT_GT(give, last);
        EXPECT_LT(give, 1000.0f);
        // Dragging past the other end gives the same amount with the opposite sign.
        EXPECT_EQ(SwipeDrag::RubberDelta(-over, 1000.0f, 0.1f), -give);
        last = give;
    }
}

/// The menu of the booted game, over which a test's own swipe is laid.
class Swipes : public MenuFixture {
protected:
    void SetUp() override { BootMenu(); }
};

TEST_F(Swipes, PointsScrollToTheMiddleOrStopAtTheContentsEnd) {
    Assets::AddDocument("test/Points", Json::Parse(R"({
        "extends": "templates/ui/common/Canvas", "with": { "order": 50 },
        "children": [{ "name": "Swipe", "rect": { "size": [600, 1000] },
            "UiBoltreachSwipe": { "content": "Content", "canvasTransform": "Swipe", "points": ["A", "B", "C"] },
            "children": [{ "name": "Content", "rect": { "size": [600, 4000] }, "children": [
                { "name": "A", "rect": { "position": [10, 200] } },
                { "name": "B", "rect": { "position": [20, 2000] } },
                { "name": "C", "rect": { "position": [30, 3800] } }
            ] }] }]
    })"));
    const Ref<UiBoltreachSwipe> points =
        Instantiate("test/Points")->transform->Find("Swipe")->GetComponent<UiBoltreachSwipe>();
    // The view is 1000 high and the content 4000, so a centred target is the point's y less 500,
    // held between 0 and 3000. A at 200 would give -300 and stops at 0, B at 2000 gives 1500, and
    // C at 3800 would give 3300 and stops at 3000. The x passes through unchanged.
    EXPECT_EQ(points->PointTarget(0), (Vector2{10, 0}));
    EXPECT_EQ(points->PointTarget(1), (Vector2{20, 1500}));
    EXPECT_EQ(points->PointTarget(2), (Vector2{30, 3000}));
    points->swipeCentrScreen = false;
    // Without centring, the half view is not taken off and B's own position is the target.
    EXPECT_EQ(points->PointTarget(1), (Vector2{20, 2000}));
    points->swipeCentrScreen = true;

    std::vector<std::string> order;
    points->OnSwipeEnd.Add(points.Get(), [&] { order.push_back("end"); });
    points->GoToPoint(1, [&] { order.push_back("callback"); });
    Run("wait 1");
    // The content moves against the target: to bring (20, 1500) into place it rests at the negated
    // position.
    EXPECT_EQ(points->Content()->AnchoredPosition(), (Vector2{-20, -1500}));
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "end"}));
}

/// A page of a row, with a rectangle that it shrinks and buttons that it switches.
struct Page final : IUiSwipesRect {
    // The scaled rectangle is a child of the root, so shrinking it leaves the root's own local
    // scale alone.
    Page(Transform* parent, int index) {
        root =
            &RectTransform::Of(*SceneObject::Create<RectTransform>("Page" + std::to_string(index), parent)->transform);
        scalable = &RectTransform::Of(*SceneObject::Create<RectTransform>("Scalable", root.Get())->transform);
    }
    Ref<RectTransform> SwipeRect() const override { return root; }
    Ref<RectTransform> ScalableSwipeRect() const override { return scalable; }
    void SetButtonsEnabled(bool isEnabled) override { enabled = isEnabled; }
    float Scale() const { return scalable->LocalScale().x; }

    Ref<RectTransform> root;
    Ref<RectTransform> scalable;
    bool enabled = true;
};

class SwitchController : public MenuFixture {
protected:
    void SetUp() override {
        BootMenu();
        Assets::AddDocument("test/Row", Json::Parse(R"({
            "extends": "templates/ui/common/Canvas", "with": { "order": 50 },
            "children": [{ "name": "View", "rect": { "size": [600, 400] }, "PagedSwipeView": { "content": "Content" },
                           "children": [{ "name": "Content", "rect": {} }] }]
        })"));
        view = Instantiate("test/Row")->transform->Find("View")->GetComponent<PagedSwipeView>();
        controller = Make<UiSwipesRectSwitchController>();
        controller->screenSwipe = view;
        controller->scaleAnimation.SetupDuration(0.3f);
        controller->Initialize([this] { ++changes; });
        for (int i = 0; i < 3; ++i) {
            pages.push_back(std::make_unique<Page>(view->transform, i));
            // The controller gets a bare pointer while the vector keeps ownership. Holding each
            // page through a unique_ptr keeps its address fixed when the vector grows.
            controller->AddScreen(pages.back().get());
        }
        controller->SwitchTo(0, true);
        // The first switch is given time to settle before the counter is cleared, so a test counts
        // only the changes it causes itself.
        Run("wait 0.5");
        changes = 0;
    }

    PagedSwipeView& View() const { return *view; }

    Ref<PagedSwipeView> view;
    std::shared_ptr<UiSwipesRectSwitchController> controller;
    std::vector<std::unique_ptr<Page>> pages;
    int changes = 0;
};

TEST_F(SwitchController, TheFrontPageGrowsTheOneBeforeShrinksAndTheRestAreSmallAtOnce) {
    ASSERT_EQ(pages[0]->Scale(), 1.0f);
    controller->ToNext();
    // A third of the 0.3 s animation: both moving pages must be strictly between 0.8 and 1, while
    // the third is already at 0.8.
    Run("wait 0.1");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(controller->Current(), pages[1].get());
    EXPECT_GT(pages[1]->Scale(), 0.8f);
    EXPECT_LT(pages[1]->Scale(), 1.0f);
    EXPECT_LT(pages[0]->Scale(), 1.0f);
    EXPECT_GT(pages[0]->Scale(), 0.8f);
    EXPECT_FLOAT_EQ(pages[2]->Scale(), 0.8f);
    Run("wait 0.5");
    EXPECT_FLOAT_EQ(pages[1]->Scale(), 1.0f);
    EXPECT_FLOAT_EQ(pages[0]->Scale(), 0.8f);
    EXPECT_EQ((std::vector<bool>{pages[0]->enabled, pages[1]->enabled, pages[2]->enabled}),
              (std::vector<bool>{false, true, false}));
}

TEST_F(SwitchController, RemovingTheFrontPageTurnsBackToTheFirstAndAStrangerChangesNothing) {
    controller->SwitchTo(pages[2].get(), true);
    ASSERT_EQ(View().CurrentPage(), 2);
    controller->RemoveScreen(pages[2].get());
    // The flow goes to the first page, not to page 1 next to the removed one.
    EXPECT_EQ(View().CurrentPage(), 0);
    EXPECT_EQ(View().PageCount(), 2);
    EXPECT_TRUE(pages[2]->root);

    Events();
    changes = 0;
    Page stranger(view->transform, 9);
    controller->SwitchTo(&stranger, false);
    controller->RemoveScreen(&stranger);
    // One message comes from SwitchTo and one from RemoveScreen.
    EXPECT_EQ(CountEvents({"Attempt to switch to null target in"}), 2);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(View().PageCount(), 2);
}

TEST_F(SwitchController, NeighboursPeekInBySpacing) {
    EXPECT_EQ(UiSwipesRectSwitchController::SpacingFor(1080, 1, 600), -380.0f);
    controller->PlaySetupSpacingContentRoutine(1, 300);
    Run("wait 0.1");
    // The test passes only 1 and 300, so the width of 540 is something the routine finds for
    // itself.
    EXPECT_EQ(View().PageSpacing(), UiSwipesRectSwitchController::SpacingFor(540, 1, 300));
}

}  // namespace
}  // namespace Inkvale
