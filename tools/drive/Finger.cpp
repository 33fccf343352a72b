/*
 * Turns a simulated finger into touch input. Down, Move and Up each check the request, record the
 * point, hand it to InputFeed and run one frame through the driver, so the game sees the events
 * one at a time. Tap, Glide, Stroke and Draw are built from those three, which raise before they
 * change any state.
 */
#include "drive/Finger.h"

#include "drive/Driver.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "platform/SystemNotices.h"

namespace Inkvale {
namespace {

constexpr float ScreenHeightsPerSecond = 0.75f;
/// A mouse can be dragged out of the window, but only so far.
constexpr float FarthestInScreenHeights = 10;

}  // namespace

void Finger::Down(Vector2 point) {
    if (isDown) throw std::runtime_error("the finger is down already");
    if (Platform::Notices().IsInBackground()) throw std::runtime_error("the game is in the background");
    // The clamp includes the edges, so a point at exactly zero or at the full screen size is
    // accepted.
    if (point != glm::clamp(point, Vector2(0), Screen::Size())) throw std::runtime_error("the point is off the screen");
    isDown = true;
    InputFeed::FingerDown(position = point);
    driver.RunFrame();
}

void Finger::Move(Vector2 point) {
    RequireDown();
    InputFeed::FingerMove(position = point);
    driver.RunFrame();
}

void Finger::Up(Vector2 point) {
    RequireDown();
    // Cleared before the frame runs, because listeners of the driver's OnFrame read IsDown and
    // must see the finger lifted in this very frame.
    isDown = false;
    InputFeed::FingerUp(position = point);
    driver.RunFrame();
}

void Finger::Tap(Vector2 point) {
    Down(point);
    Up(point);
}

void Finger::Glide(Vector2 goal) {
    if (glm::length(goal) > FarthestInScreenHeights * Screen::Height()) {
        throw std::runtime_error("the point is far off the screen");
    }
    // In pixels per frame: on a screen 800 high at 60 frames per second, 0.75 * 800 / 60 gives 10.
    const float step = ScreenHeightsPerSecond * Screen::Height() / driver.Options().framesPerSecond;
    // The body runs before the test, so a goal at the current position still costs one move and
    // one frame.
    do {
        Move(MoveTowards(position, goal, step));
    } while (position != goal);
}

void Finger::Stroke(std::span<const Vector2> points) {
    if (points.empty()) throw std::invalid_argument("a stroke needs a point");
    Down(points.front());
    // With a single point the rest is empty, and the stroke becomes a tap there.
    for (const Vector2& point : points.subspan(1)) Glide(point);
    Up(points.back());
}

void Finger::Draw(std::span<const Vector2> worldPoints) {
    std::vector<Vector2> points;
    std::ranges::transform(worldPoints, std::back_inserter(points), FromWorld);
    Stroke(points);
}

Vector2 Finger::FromWorld(Vector2 worldPoint) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) throw std::runtime_error("there is no main camera");
    return camera->WorldToScreenPoint(worldPoint);
}

Vector2 Finger::FromPicture(Vector2 picturePoint) {
    // Flips the y axis: on a screen 800 high, 100 from the top becomes 700 from the bottom.
    return {picturePoint.x, Screen::Height() - picturePoint.y};
}

void Finger::RequireDown() const {
    if (!isDown) throw std::runtime_error("the finger is not down");
}

}  // namespace Inkvale
