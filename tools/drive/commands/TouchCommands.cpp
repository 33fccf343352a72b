/*
 * Turns a script's words into touches of the driver's one finger. "tap", "drag" and "touch" take
 * points of the picture and convert them with Finger::FromPicture, "press" finds its point by a
 * button's name, and "draw" hands its points on unconverted.
 */
#include "drive/Driver.h"
#include "drive/Pressable.h"
#include "drive/commands/Commands.h"

namespace Inkvale {
namespace {

/// Answers the pixel that it touched.
Json Press(Driver& driver, const std::string& name) {
    if (const std::optional<Vector2> found = Pressable::PointOf(name)) {
        driver.finger.Tap(*found);
        // The conversion that "tap" applies to a picture's point is applied here to the finger's
        // point, so the answer relies on it being its own inverse.
        const Vector2 pixel = glm::floor(Finger::FromPicture(*found));
        return Json::MakeObject({{"x", static_cast<std::int64_t>(pixel.x)}, {"y", static_cast<std::int64_t>(pixel.y)}});
    }

    Json others = Json::MakeArray();
    for (const Pressable& pressable : Pressable::FindAll()) others.Push(pressable.name);
    // The error lists what could have been pressed at this moment, so a script's author sees the
    // right name at once.
    throw std::runtime_error(fmt::format("\"{}\" cannot be pressed now; these can: {}", name, others.Dump()));
}

// Does one step of a touch. Nothing here lifts the finger, so it stays down between commands until
// an "up".
void TouchOnce(Finger& finger, const std::string& action, Vector2 point) {
    if (action == "down") return finger.Down(point);
    if (action == "move") return finger.Move(point);
    if (action == "up") return finger.Up(point);
    throw std::invalid_argument(fmt::format("\"{}\" is not down, move or up", action));
}

}  // namespace

void AddTouchCommands(Driver& driver) {
    driver.Add("press", [&driver](Words& words) { return Press(driver, words.Name()); });
    driver.Add("tap", [&driver](Words& words) {
        driver.finger.Tap(Finger::FromPicture(words.Point()));
        return Json();
    });
    driver.Add("drag", [&driver](Words& words) {
        std::vector<Vector2> points = words.Points(2);
        std::ranges::transform(points, points.begin(), Finger::FromPicture);
        driver.finger.Stroke(points);
        return Json();
    });
    driver.Add("touch", [&driver](Words& words) {
        // Read in a statement of its own, since the order in which a call's arguments are
        // evaluated is unspecified and the point might otherwise be read first.
        const std::string action = words.Word();
        TouchOnce(driver.finger, action, Finger::FromPicture(words.Point()));
        return Json();
    });
    driver.Add("draw", [&driver](Words& words) {
        driver.finger.Draw(words.Points(2));
        return Json();
    });
}

}  // namespace Inkvale
