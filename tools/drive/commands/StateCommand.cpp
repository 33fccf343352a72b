/*
 * Answers "state" with a picture of the running game in JSON: the clock, what can be pressed, the
 * visible texts and some object counts. It then raises OnState with the same object, through which
 * other commands add their own fields, as the screen commands do with "screens".
 */
#include "drive/Driver.h"
#include "drive/Pressable.h"
#include "drive/commands/Commands.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/DateTime.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Inkvale {
namespace {

Json Buttons() {
    Json names = Json::MakeArray();
    for (const Pressable& pressable : Pressable::FindAll()) names.Push(pressable.name);
    return names;
}

// Compares the label's box with the screen's corners carried into the canvas's world, so both
// rectangles are in the same units. A label with no canvas or no RectTransform has nothing to
// compare and counts as on screen.
bool IsOnScreen(const Component& label) {
    const Canvas* canvas = Canvas::Of(*label.transform);
    const auto* box = dynamic_cast<const RectTransform*>(label.transform);
    if (canvas == nullptr || box == nullptr) return true;
    const Rect screen = Rect::FromMinMax(canvas->ScreenToWorld({}), canvas->ScreenToWorld(Screen::Size()));
    return canvas->IsActiveAndEnabled() && box->WorldRect().Overlaps(screen);
}

// The label's own alpha is multiplied by that of its groups: 1 under a group at 0 is hidden, while
// 0.5 under 0.1 gives 0.05 and still counts as visible.
bool IsVisible(const TextLabel& label) {
    const auto& component = dynamic_cast<const Component&>(label);
    return component.IsActiveAndEnabled() && label.GetColor().a * CanvasGroup::AlphaAt(*component.transform) > 0 &&
           IsOnScreen(component);
}

// Labels that show the same words each add an entry, so repeats are kept.
Json Texts() {
    Json texts = Json::MakeArray();
    for (const TextLabel* label : Scene::Get().FindAll<TextLabel>()) {
        if (IsVisible(*label) && !label->ShownText().empty()) texts.Push(label->ShownText());
    }
    return texts;
}

Json Counts() {
    return Json::MakeObject({{"objects", Scene::Get().ObjectCount()},
                             {"bodies", Physics2D::BodyCount()},
                             {"joints", Physics2D::JointCount()},
                             {"tweens", Tweens::Count()},
                             {"subscriptions", EventBase::SubscriptionCount()}});
}

}  // namespace

void AddStateCommand(Driver& driver) {
    driver.Add("state", [&driver](Words&) {
        // The wall clock, as --clock takes it, so that a later process can go on from where this one left it.
        Json state = Json::MakeObject({{"clock", DateTime::UtcNow().ToString()},
                                       {"buttons", Buttons()},
                                       {"texts", Texts()},
                                       {"counts", Counts()}});
        // Raised last, so subscribers receive an object that already holds the fields above.
        driver.OnState.Raise(state);
        return state;
    });
}

}  // namespace Inkvale
