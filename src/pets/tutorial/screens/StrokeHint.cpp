/*
 * Moves a finger along a stroke through the level's figures. Each Update finds the stops afresh in
 * the level's world, turns them into arched legs in this object's local space, and cuts the line
 * at the share that the progress curve gives. The finger is placed on the cut end, so it stays at
 * the tip of the line.
 */
#include "pets/tutorial/screens/StrokeHint.h"

#include <algorithm>

#include "core/services/GameServices.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/UiLine.h"
#include "levels/camera/IngameCamera.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

namespace {

// Two legs make a route of 1 + 2 * 24 = 49 points.
constexpr int pointsPerLeg = 24;

}  // namespace

void StrokeHint::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("finger", finger);
    visit("line", line);
    visit("period", period);
    visit("progress", progress);
    visit("arch", arch);
    visit("fallbackStops", fallbackStops);
}

void StrokeHint::Update() {
    std::vector<Vector2> stops = FindStops();
    // A single stop means a shooter without enemies of its colour. Without a shooter the list is
    // empty, gets no fallback, and the line stays as it was.
    if (stops.size() == 1) stops.insert(stops.end(), fallbackStops.begin(), fallbackStops.end());
    if (stops.size() < 2) return;

    // The remainder keeps time below period, so the curve is read from 0 up to but not including
    // 1. The period must be above zero.
    time = std::fmod(time + Time::UnscaledDeltaTime(), period);
    line->points = Route(stops);
    // A position counted in segments: with 49 points and a progress of 0.51 it is 24.48, so the
    // tip lies 48% of the way from point 24 to point 25.
    const float drawn =
        std::clamp(progress.Evaluate(time / period), 0.0f, 1.0f) * static_cast<float>(line->points.size() - 1);
    // At full progress drawn is 48, and the cap makes last 47, so the point after it still exists
    // and the tip falls on the end.
    const std::size_t last = std::min(static_cast<std::size_t>(drawn), line->points.size() - 2);
    const Vector2 tip = glm::mix(line->points[last], line->points[last + 1], drawn - static_cast<float>(last));
    line->points.resize(last + 2);
    line->points.back() = tip;
    finger->SetLocalPosition(tip);
}

std::vector<Vector2> StrokeHint::FindStops() {
    const LevelTargetController& targets = *GameServices::Instance()->LevelControllerService()->Target();
    if (targets.GetShooters().empty()) return {};
    const Shooter& shooter = *targets.GetShooters().front();
    const auto middleOf = [](const LevelTarget& figure) {
        return Vector2(figure.FocusPostion() + figure.CenterPosition()) / 2.0f;
    };

    std::vector<Vector2> stops{middleOf(shooter)};
    for (const LevelTarget* target : targets.GetTargets()) {
        if (target->Type() == LevelTargetType::Enemy && target->ColorType() == shooter.ColorType())
            stops.push_back(target->CenterPosition());
    }
    // Each pass swaps the nearest remaining stop into the next place and leaves the shooter first.
    // Stops at x = 0, 5, 2, 3 become 0, 2, 5, 3 and then 0, 2, 3, 5.
    for (auto next = stops.begin() + 1; next != stops.end(); ++next) {
        const auto distance = [from = *(next - 1)](Vector2 stop) { return glm::distance(from, stop); };
        std::iter_swap(next, std::ranges::min_element(next, stops.end(), {}, distance));
    }
    return stops;
}

Vector2 StrokeHint::ToLocal(Vector2 levelPoint) const {
    // The level's camera and the canvas share only screen space, so the point passes through it.
    const Vector2 screenPoint = IngameCamera::Instance()->GetCamera()->WorldToScreenPoint(levelPoint);
    return transform->InverseTransformPoint(Canvas::Of(*transform)->ScreenToWorld(screenPoint));
}

std::vector<Vector2> StrokeHint::Route(const std::vector<Vector2>& stops) const {
    std::vector<Vector2> route{ToLocal(stops.front())};
    for (std::size_t leg = 1; leg < stops.size(); ++leg) {
        const Vector2 from = route.back();
        const Vector2 to = ToLocal(stops[leg]);
        const float height = arch * std::abs(to.x - from.x);
        // Starts at 1 because the route already ends with this leg's first point.
        for (int i = 1; i <= pointsPerLeg; ++i) {
            const float t = static_cast<float>(i) / pointsPerLeg;
            // The term 4t(1 - t) is 0 at both ends and 1 in the middle. A leg 100 wide with an
            // arch of 0.2 rises by 20 halfway, and a vertical leg stays straight.
            route.push_back(glm::mix(from, to, t) + Vector2(0.0f, 4.0f * height * t * (1.0f - t)));
        }
    }
    return route;
}

}  // namespace Inkvale
