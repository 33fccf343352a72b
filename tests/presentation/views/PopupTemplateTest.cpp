/*
 * Opens a popup from a template over widgets that are already in the scene, runs its show trigger
 * for a moment, and checks which controls the event system then offers for pressing, and in what
 * order.
 */
#include "app/RegisterTypes.h"
#include "engine/animation/animator/Animator.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using PopupTemplateTest = EngineTest;

TEST_F(PopupTemplateTest, CoversTheScreenBelowAndOffersItsOwnButtons) {
    RegisterTypes();
    const Ref<EventSystem> events = Spawn(R"({"EventSystem": {}})")->GetComponent<EventSystem>();
    Instantiate("templates/showcase/Widgets");
    const Ref<SceneObject> popup = Spawn(R"({
        "extends": "templates/ui/common/Popup", "with": {"text": "OUTFITS"}, "Canvas": {"sortingOrder": 10},
        "set": {"Panel": {"children": [
            {"extends": "templates/ui/common/ScrollRow", "with": {"size": [900, 300]}, "set": {"Content": {"children": [
                {"name": "Card", "extends": "templates/ui/common/IconButton", "with": {"icon": "bow", "size": 260}}]}}},
            {"name": "Ok", "extends": "templates/ui/common/TextButton", "with": {"term": "loc_ok"},
             "rect": {"anchor": "Bottom", "margin": 90}}]}}})");
    popup->GetComponent<Animator>()->SetTrigger("Show");
    RunSeconds(0.2);

    // ElementsAre compares the whole list in order, so a widget of the screen below that could
    // still be pressed fails the test just as a missing or reordered button of the popup does.
    std::vector<std::string> names;
    for (const EventSystem::Pressable& pressable : events->Pressables()) names.push_back(pressable.control->Name());
    EXPECT_THAT(names, testing::ElementsAre("CloseButton", "Card", "Ok"));
}

}  // namespace
}  // namespace Inkvale
