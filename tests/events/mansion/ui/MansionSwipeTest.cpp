/*
 * Drives a vertical swipe of four pages with simulated pointer events and checks the page it
 * settles on, the place of its content and the callbacks it raises. SetUp builds the swipe and
 * hooks both callbacks to the fixture's records, and Drag plays one finger from press to release.
 * The tests let a second pass after a move before they read ContentAt.
 */
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "events/mansion/ui/UiMansionSwipe.h"
#include "ui/MenuFixture.h"

namespace Inkvale {
namespace {

/// Four pages of a vertical swipe that overlap by a negative spacing, on the booted menu.
class MansionSwipes : public MenuFixture {
protected:
    void SetUp() override {
        BootMenu();
        // The page height of 1000 and the spacing of -100 give a stride of 900, which the expected
        // positions in the tests rest on.
        Assets::AddDocument("test/Pages", Json::Parse(R"({
            "extends": "templates/ui/common/Canvas", "with": { "order": 50 },
            "children": [{ "name": "Swipe", "rect": { "size": [600, 1000] },
                "UiMansionSwipe": { "swipeType": "Vertical", "content": "Content", "spacing": -100,
                                    "screens": ["P0", "P1", "P2", "P3"] },
                "children": [{ "name": "Content", "rect": {}, "children": [
                    { "name": "P0", "rect": {} }, { "name": "P1", "rect": {} },
                    { "name": "P2", "rect": {} }, { "name": "P3", "rect": {} }
                ] }] }]
        })"));
        swipe = Instantiate("test/Pages")->transform->Find("Swipe")->GetComponent<UiMansionSwipe>();
        swipe->Initialize();
        // Hooked after Initialize, so whatever that call raises stays out of the records.
        swipe->OnScreenChanged.Add(swipe.Get(), [this](int page) { changes.push_back(page); });
        swipe->OnSwipeEnd.Add(swipe.Get(), [this] { ++ends; });
    }

    Vector2 ContentAt() const { return swipe->Content()->AnchoredPosition(); }

    /// A finger that moves `distance` screen pixels down over `seconds`, in ten steps.
    void Drag(float distance, float seconds, int pointer = 0) {
        PointerEventData event;
        event.pointerId = pointer;
        event.position = {300, 500};
        event.pressPosition = event.position;
        // Down is negative y, and a step carries a tenth of the distance: 200 pixels make ten
        // moves of -20.
        event.delta = {0, -distance / 10};
        swipe->OnBeginDrag(event);
        for (int step = 0; step < 10; ++step) {
            // The waits add up to the full time before the release, which sets the speed: 200
            // pixels in 0.2 seconds is 1000 a second.
            Run("wait " + std::to_string(seconds / 10));
            event.position.y -= distance / 10;
            swipe->OnDrag(event);
        }
        swipe->OnEndDrag(event);
    }

    Ref<UiMansionSwipe> swipe;
    std::vector<int> changes;
    int ends = 0;
};

TEST_F(MansionSwipes, VerticalPagesOverlapByANegativeSpacing) {
    std::vector<float> heights;
    for (const char* page : {"P0", "P1", "P2", "P3"}) {
        heights.push_back(swipe->transform->Find(std::string("Content/") + page)
                              ->GetComponent<RectTransform>()
                              ->AnchoredPosition()
                              .y);
    }
    EXPECT_EQ(heights, (std::vector<float>{0, 900, 1800, 2700}));
    // The last page's offset plus its height: 2700 + 1000.
    EXPECT_EQ(swipe->Content()->SizeDelta().y, 3700.0f);
}

TEST_F(MansionSwipes, AQuickDownwardFlickTurnsOnePageAndEndsOnIt) {
    swipe->GoToScreen(1);
    Run("wait 1");
    ASSERT_EQ(ContentAt().y, -900.0f);
    // Leaves only the flick's own end to count. The page record needs no reset, since
    // GoToScreen(1) adds nothing to it.
    ends = 0;
    Drag(200, 0.2f);
    Run("wait 1");
    EXPECT_EQ(swipe->CurrentScreen(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(ContentAt().y, -1800.0f);
    EXPECT_EQ(ends, 1);

    // On the last page the same flick has nowhere to go.
    swipe->GoToScreen(3);
    Run("wait 1");
    changes.clear();
    Drag(200, 0.2f);
    Run("wait 1");
    EXPECT_EQ(swipe->CurrentScreen(), 3);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(ContentAt().y, -2700.0f);
}

TEST_F(MansionSwipes, ASlowDragHoweverFarReturnsAndOtherFingersAreIgnored) {
    swipe->GoToScreen(1);
    Run("wait 1");
    // 375 pixels a second against the flick's 1000, though the finger travels further.
    Drag(300, 0.8f);
    Run("wait 1");
    EXPECT_EQ(swipe->CurrentScreen(), 1);
    EXPECT_EQ(ContentAt().y, -900.0f);

    // A second finger's flick while the first one holds still changes nothing.
    PointerEventData first;
    first.pointerId = 0;
    first.position = {300, 500};
    first.delta = {0, -20};
    swipe->OnBeginDrag(first);
    // Pointer 1 plays its whole drag between the begin and the end of pointer 0.
    Drag(200, 0.2f, 1);
    swipe->OnEndDrag(first);
    Run("wait 1");
    EXPECT_EQ(swipe->CurrentScreen(), 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(MansionSwipes, AnOutOfRangePageIsRefusedAndAnInactiveSwipeOnlyRecordsThePage) {
    Events();
    swipe->GoToScreen(4);
    EXPECT_EQ(CountEvents({"Invalid screen number '4'. Must be between 0 and 3"}), 1);
    EXPECT_EQ(swipe->CurrentScreen(), 0);

    swipe->sceneObject->SetActive(false);
    swipe->GoToScreen(2);
    Run("wait 1");
    EXPECT_EQ(swipe->CurrentScreen(), 2);
    // An active swipe would have moved to -1800.
    EXPECT_EQ(ContentAt().y, 0.0f);
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace Inkvale
