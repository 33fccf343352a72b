/*
 * Solves plane geometry on rectangles, angles, triangles, polygons and lines, as pure functions
 * apart from one log message. The rectangle queries walk the four edges and hand each to a segment
 * helper, then keep the nearest result. Angle tests first bring their input into one turn through
 * NormalizeAngle. Where an intersection or a root may not exist, the result is an empty optional.
 */
#include "core/utils/CommonUtility.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

/// Bottom, top, left, right.
std::array<std::pair<Vector2, Vector2>, 4> Edges(Rect rect) {
    const Vector2 lowerRight(rect.XMax(), rect.y);
    const Vector2 upperLeft(rect.x, rect.YMax());
    return {{{rect.Min(), lowerRight}, {upperLeft, rect.Max()}, {rect.Min(), upperLeft}, {lowerRight, rect.Max()}}};
}

}  // namespace

Vector3 CommonUtility::NearestPointOnRect(Rect rect, Vector3 point) {
    std::optional<Vector3> nearest;
    float shortest = std::numeric_limits<float>::infinity();
    for (const auto& [start, end] : Edges(rect)) {
        const Vector3 candidate = NearestPointOnSegment({start, 0.0f}, {end, 0.0f}, point);
        // The strict comparison lets the earlier edge win a tie: the centre of a 2 by 2 square
        // goes to the bottom. A NaN coordinate fails it for all four edges, which leads to the log
        // and returns the point itself.
        if (const float distance = glm::distance(candidate, point); distance < shortest) {
            shortest = distance;
            nearest = candidate;
        }
    }
    if (!nearest) {
        CustomDebug::LogFormat("No closest point found for rect = {0}. point = {1}",
                               fmt::format("({}, {}, {}, {})", rect.x, rect.y, rect.width, rect.height),
                               fmt::format("({}, {}, {})", point.x, point.y, point.z));
    }
    return nearest.value_or(point);
}

std::optional<Vector3> CommonUtility::LineRectIntersection(Vector3 linePoint1, Vector3 linePoint2, Rect rect) {
    std::optional<float> shortest;
    // A segment from (-5, 2) to (15, 2) meets a 10 by 4 rect at the origin at distances 5 and 15,
    // so (0, 2) is returned. One that lies wholly inside crosses no edge and gives nothing.
    for (const auto& [start, end] : Edges(rect)) {
        const std::optional<Vector2> crossing = LineSegmentsIntersection(linePoint1, linePoint2, start, end);
        if (!crossing) continue;
        const float distance = glm::distance(Vector3(*crossing, 0.0f), linePoint1);
        shortest = std::min(distance, shortest.value_or(distance));
    }
    if (!shortest) return std::nullopt;
    return linePoint1 + Normalized(linePoint2 - linePoint1) * *shortest;
}

std::optional<Vector3> CommonUtility::LineRectIntersectionByDirection(Vector3 linePoint1, Vector3 lineDirection,
                                                                      Rect rect) {
    // The segment is as long as the rect's diagonal, enough to reach the border from any point
    // inside. From farther outside than that, nothing is found.
    return LineRectIntersection(linePoint1, linePoint1 + Normalized(lineDirection) * glm::length(rect.Size()), rect);
}

Vector2 CommonUtility::PointOnExtents(Vector2 extents, Vector2 direction) {
    const Vector2 d = Normalized(direction);
    // For extents (4, 3), direction (2, 1) gives y = 2 and the point (4, 2); direction (1, 1)
    // gives y = 4, too high, so the top edge answers with (3, 3).
    const float yAtRightEdge = extents.x * d.y / d.x;
    return std::abs(yAtRightEdge) < extents.y ? Vector2(extents.x, yAtRightEdge)
                                              : Vector2(extents.y * d.x / d.y, extents.y);
}

float CommonUtility::NormalizeAngle(float angle) {
    angle = std::fmod(angle, 360.0f);
    // std::fmod keeps the sign, so -450 becomes -90 and then 270. The second std::fmod matters for
    // a tiny negative angle, where adding 360 rounds to 360 itself.
    return angle < 0.0f ? std::fmod(angle + 360.0f, 360.0f) : angle;
}

bool CommonUtility::IsAngleBetweenAngles(float targetAngle, float minAngle, float maxAngle) {
    const float min = NormalizeAngle(minAngle);
    // Lifts angles below the first bound by a turn, so that a range may pass through 0. From 350
    // to 10, a target of 5 compares as 365 <= 370 and a target of 20 fails as 380.
    const auto fromMin = [min](float angle) {
        angle = NormalizeAngle(angle);
        return angle < min ? angle + 360.0f : angle;
    };
    return fromMin(targetAngle) <= fromMin(maxAngle);
}

bool CommonUtility::IsLeftPoint(Vector2 targetPoint, Vector2 firstPoint, Vector2 secondPoint) {
    return NormalizeAngle(Heading(targetPoint - firstPoint) - Heading(secondPoint - firstPoint)) <= 180.0f;
}

// Intersects two bisectors written as y = intercept + slope * x. For (0, 0), (4, 0), (0, 3) the
// slopes are 1 and -1/3, which meet at (1, 1), the centre of the inscribed circle. Headings a full
// turn apart do no harm: halved, they differ by 180 degrees, where the tangent repeats.
Vector3 CommonUtility::CircumCirclePoint(Vector3 a, Vector3 b, Vector3 c) {
    const auto heading = [](Vector2 direction) {
        if (Approximately(direction.y, 0.0f)) direction.y = std::numeric_limits<float>::denorm_min();
        return Heading(direction);
    };
    const float slopeA = std::tan((heading(b - a) + heading(c - a)) * 0.5f * DegreesToRadians);
    const float slopeB = std::tan((heading(b - a) + heading(b - c)) * 0.5f * DegreesToRadians);
    const float interceptA = a.y - a.x * slopeA;
    const float x = (b.y - b.x * slopeB - interceptA) / (slopeA - slopeB);
    return {x, interceptA + slopeA * x, a.z};
}

std::optional<std::pair<float, float>> CommonUtility::SolveQuadraticEquation(float a, float b, float c) {
    // Without a square term the equation is linear, and its one root fills both places.
    if (Approximately(a, 0.0f)) {
        if (Approximately(b, 0.0f)) return std::nullopt;
        return std::pair(-c / b, -c / b);
    }
    const float root = std::sqrt(b * b - 4.0f * a * c);
    if (std::isnan(root)) return std::nullopt;
    // A negative `a` swaps the two roots, hence the sorting. The braces matter: this form of
    // std::minmax returns values, while the one with two arguments would return references to
    // temporaries.
    return std::minmax({(-b - root) * 0.5f / a, (root - b) * 0.5f / a});
}

Vector3 CommonUtility::NearestPointOnSegment(Vector3 start, Vector3 end, Vector3 point) {
    const Vector3 direction = Normalized(end - start);
    // The projection is held within the segment's length: on (0, 0) to (10, 0), the point (12, 3)
    // projects to 12 and is cut to the end at 10.
    return start + direction * std::clamp(glm::dot(point - start, direction), 0.0f, glm::distance(start, end));
}

float CommonUtility::CalculateDistanceFromPointToSegment(Vector2 point, Vector2 left, Vector2 right) {
    return Distance2D(point, NearestPointOnSegment({left, 0.0f}, {right, 0.0f}, {point, 0.0f}));
}

bool CommonUtility::IsPointInPolygon(Vector2 point, std::span<const Vector2> outline) {
    bool isInside = false;
    // For an empty outline `j` wraps around, but the loop does not run and never reads it.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i], b = outline[j];
        // The edge must have one end above the point and the other not, which drops horizontal
        // edges before the division by their height and counts a shared corner at the point's
        // height consistently.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            isInside = !isInside;
    }
    return isInside;
}

std::optional<Vector2> CommonUtility::LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const float denominator = Cross(p2 - p1, p4 - p3);
    // Parallel segments give nothing, even where they overlap.
    if (denominator == 0.0f) return std::nullopt;
    const float u = Cross(p3 - p1, p2 - p1) / denominator;
    const float t = Cross(p3 - p1, p4 - p3) / denominator;
    if (u != Clamp01(u) || t != Clamp01(t)) return std::nullopt;
    return p1 + (p2 - p1) * t;
}

std::optional<Vector3> CommonUtility::LineLineIntersection(Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                                                           Vector3 lineVec2) {
    constexpr float tolerance = 0.0001f;
    const Vector3 between = linePoint2 - linePoint1;
    const Vector3 normal = glm::cross(lineVec1, lineVec2);
    const float squaredLength = glm::dot(normal, normal);
    // The first test rejects lines that pass each other in space, the second those that are
    // parallel. Neither vector is normalized, so their lengths weigh in both tests.
    if (std::abs(glm::dot(between, normal)) >= tolerance || squaredLength <= tolerance) return std::nullopt;
    return linePoint1 + lineVec1 * (glm::dot(glm::cross(between, lineVec2), normal) / squaredLength);
}

}  // namespace Inkvale
