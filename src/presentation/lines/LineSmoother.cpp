/*
 * Makes a denser line by fitting a curve to each axis, with the index of a point as its time, and
 * sampling between neighbours. The input points themselves stay in the result unchanged.
 */
#include "presentation/lines/LineSmoother.h"

#include "engine/animation/Curve.h"

namespace Inkvale {

std::vector<Vector3> LineSmoother::SmoothLine(std::span<const Vector3> inputPoints, float segmentSize) {
    // Without a positive size there is nothing to divide by, so the points come back as they are.
    if (segmentSize <= 0.0f) return {inputPoints.begin(), inputPoints.end()};

    std::array<Curve, 3> curves;
    for (int axis = 0; axis < 3; ++axis) {
        for (std::size_t i = 0; i < inputPoints.size(); ++i)
            curves[axis].AddKey(static_cast<float>(i), inputPoints[i][axis]);
        curves[axis].SmoothTangents();
    }

    std::vector<Vector3> points;
    for (std::size_t i = 0; i < inputPoints.size(); ++i) {
        points.push_back(inputPoints[i]);
        if (i + 1 == inputPoints.size()) break;
        // Rounded down: a distance of 1 with segments of 0.3 gives 3 steps, so two points are
        // added, at one and two thirds of the way. Neighbours closer than two segments get none,
        // which also keeps 0 steps out of the division below.
        const int steps = static_cast<int>(glm::distance(inputPoints[i], inputPoints[i + 1]) / segmentSize);
        for (int step = 1; step < steps; ++step) {
            const float time = static_cast<float>(i) + static_cast<float>(step) / static_cast<float>(steps);
            points.emplace_back(curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time));
        }
    }
    return points;
}

}  // namespace Inkvale
