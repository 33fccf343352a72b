/*
 * Samples a smooth curve through the rope's segments and writes it to a line renderer once a
 * frame. StartRendering plays a routine that calls Draw until it is stopped or the line is gone.
 * Draw refreshes the stored positions, joins each neighbouring pair with a Hermite span, and then
 * trims the tail.
 */
#include "objects/ropes/CurvedLineRenderer.h"

#include <algorithm>
#include <utility>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/Transform.h"
#include "objects/ropes/RopeSegment.h"

namespace Inkvale {

namespace Levels {
namespace {

constexpr std::size_t Points = 40;
constexpr std::size_t StartLinearCheckIndex = 35;
constexpr std::size_t MinPositions = 5;

// At t = 0 this gives from and at t = 1 it gives to, whatever the tangents. At t = 0.5 it gives
// the midpoint plus an eighth of fromTangent - toTangent.
Vector3 Hermite(Vector3 from, Vector3 fromTangent, Vector3 to, Vector3 toTangent, float t) {
    const float rest = 1 - t;
    return LerpUnclamped(from, to, t * t * (3 - 2 * t)) + (fromTangent * rest - toTangent * t) * (t * rest);
}

}  // namespace

// The size is read from the member because the parameter of the same name has already been moved
// from. This relies on linePoints being declared before linePositions.
CurvedLineRenderer::CurvedLineRenderer(LineRenderer* line, std::vector<Ref<RopeSegment>> linePoints)
    : line(line), linePoints(std::move(linePoints)), linePositions(this->linePoints.size()) {}

void CurvedLineRenderer::StartRendering() {
    line->positions.clear();
    // Draw needs at least two points: with one, spans would be 0 and the division by it would
    // fail.
    if (linePoints.size() > 1) renderingRoutine = BehaviourLifecycle::PlayRoutine(Rendering());
}

void CurvedLineRenderer::StopRendering() {
    BehaviourLifecycle::StopPlayingRoutine(std::exchange(renderingRoutine, {}));
    if (line) line->positions.clear();
}

Routine CurvedLineRenderer::Rendering() {
    while (line) {
        Draw();
        co_await Wait::Frame();
    }
}

void CurvedLineRenderer::Draw() {
    for (std::size_t i = 0; i < linePoints.size(); ++i) {
        // A segment that is gone keeps its last known position, so the curve holds its shape
        // there.
        if (linePoints[i]) linePositions[i] = linePoints[i]->transform->Position();
    }

    const std::size_t spans = linePositions.size() - 1;
    // With 11 points there are 10 spans of 4 samples, and the closing point makes 41. Above 40
    // spans each still gets one sample.
    const std::size_t samplesPerSpan = std::max<std::size_t>(Points / spans, 1);
    std::vector<Vector3>& samples = line->positions;
    samples.clear();
    for (std::size_t span = 0; span < spans; ++span) {
        for (std::size_t step = 0; step < samplesPerSpan; ++step) {
            // t stops short of 1, because the end of a span is the first sample of the next.
            const float t = static_cast<float>(step) / static_cast<float>(samplesPerSpan);
            samples.push_back(
                Hermite(linePositions[span], Tangent(span), linePositions[span + 1], Tangent(span + 1), t));
        }
    }
    samples.push_back(linePositions.back());

    // The curve overshoots the doubled last segment and curls back up; that tail is cut off.
    std::size_t count = samples.size() - 1;
    // Each rising step after index 35 takes one sample off the end. With 41 samples and two such
    // steps, count goes from 40 to 38.
    for (std::size_t i = StartLinearCheckIndex + 1; i < samples.size(); ++i) {
        if (samples[i].y > samples[i - 1].y) --count;
    }
    samples.resize(std::max(count, MinPositions));
}

// Inner points take half the step between their two neighbours, and end points the full step to
// their only one. For a doubled last point the final tangent is therefore zero.
Vector3 CurvedLineRenderer::Tangent(std::size_t index) const {
    const std::size_t before = index > 0 ? index - 1 : 0;
    const std::size_t after = std::min(index + 1, linePositions.size() - 1);
    return (linePositions[after] - linePositions[before]) / static_cast<float>(after - before);
}

}  // namespace Levels

}  // namespace Inkvale
