#pragma once

#include <optional>
#include <span>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Routine.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

class Camera;
class Collider2D;
class RectTransform;

/// Small stateless helpers for lists, objects, plane geometry and texts. Angles are in degrees. Each group of them has
/// a source file of its own.
class CommonUtility {
public:
    static constexpr float OneFrameDelay = 0.0f;
    static constexpr std::array DEFAULT_TRIANGLE_INDEXES{0, 1, 2};

    template <class T>
    static std::vector<T> Add(std::vector<T> target, std::type_identity_t<T> item) {
        target.push_back(std::move(item));
        return target;
    }
    template <class T>
    static std::vector<T> AddRange(std::vector<T> target, const std::vector<T>& items) {
        target.insert(target.end(), items.begin(), items.end());
        return target;
    }
    static bool Contains(const auto& list, auto predicate) { return std::ranges::any_of(list, predicate); }
    /// A copy of the first match, or a default-made element.
    template <class T>
    static T Find(const std::vector<T>& list, auto predicate) {
        const auto found = std::ranges::find_if(list, predicate);
        return found != list.end() ? *found : T{};
    }
    /// Replaces the first match, or appends.
    template <class T>
    static void Put(std::vector<T>& target, std::type_identity_t<T> item, auto match) {
        const auto found = std::ranges::find_if(target, match);
        (found != target.end() ? *found : target.emplace_back()) = std::move(item);
    }
    static bool IsIndexCorrect(const auto& list, int i) { return i >= 0 && i < std::ssize(list); }
    /// Logs a wrong index and gives a default-made element.
    template <class T>
    static T SafeGet(const std::vector<T>& list, int i) {
        if (IsIndexCorrect(list, i)) return list[i];
        LogWrongIndex();
        return T{};
    }
    /// Resets every element; the length stays.
    template <class T>
    static void Clear(std::vector<T>& list) {
        std::ranges::fill(list, T{});
    }
    static std::vector<Vector2> ToVector2Array(std::span<const Vector3> points) {
        return {points.begin(), points.end()};
    }
    static std::vector<Vector3> ToVector3Array(std::span<const Vector2> points);

    /// Null is harmless.
    static void SetObjectActive(SceneObject* object, bool active);
    static void SetObjectsActive(const std::vector<Ref<SceneObject>>& objects, bool active);
    template <class T>
    static void RemoveComponent(SceneObject* object) {
        if (object != nullptr) Destroy(object->GetComponent<T>().Get());
    }
    template <class T>
    static void RemoveAllComponents(SceneObject* object) {
        if (object == nullptr) return;
        for (T* component : object->GetComponents<T>()) Destroy(component);
    }
    template <class T>
    static Vector3 CalculateCentralPoint(const std::vector<Ref<T>>& components) {
        Vector3 sum;
        for (const Ref<T>& component : components) sum += component->transform->Position();
        return components.empty() ? sum : sum / static_cast<float>(components.size());
    }
    static bool IsOutOfBounds(const Transform* transform, Vector3 min, Vector3 max, bool shouldCheckZ);
    /// From the object up to the root, joined by "<".
    static std::string HierarchyPath(const SceneObject* object);
    static Routine CallInEndOfFrame(Callback<> callback);

    static Rect GetWorldRect(const RectTransform* rectTransform, Vector2 scale);
    static Rect CalculateGameZoneRect(const Camera* camera, float gameZoneSizeMultiplier);
    static Rect CalculateRect(Vector3 center, float width, float height);
    /// On the border, also for a point inside.
    static Vector3 NearestPointOnRect(Rect rect, Vector3 point);
    /// Where the segment first crosses the border.
    static std::optional<Vector3> LineRectIntersection(Vector3 linePoint1, Vector3 linePoint2, Rect rect);
    static std::optional<Vector3> LineRectIntersectionByDirection(Vector3 linePoint1, Vector3 lineDirection, Rect rect);
    /// Always on the right or the top edge, whatever the signs of the direction.
    static Vector2 PointOnExtents(Vector2 extents, Vector2 direction);

    static Vector2 Rotate(Vector2 point, Vector2 anchor, float angle) {
        return anchor + Rotated(point - anchor, angle);
    }
    /// Into [0, 360).
    static float NormalizeAngle(float angle);
    /// Counter-clockwise from the first bound to the second, both included.
    static bool IsAngleBetweenAngles(float targetAngle, float minAngle, float maxAngle);
    static float PositiveAngleDegree(Vector2 direction) { return NormalizeAngle(Heading(direction)); }
    static float PositiveAngleDegree(Vector2 first, Vector2 second) { return PositiveAngleDegree(second - first); }
    /// Whether the second turns clockwise from the first.
    static bool IsDirectedOnAnotherVector(Vector2 vec1, Vector2 vec2) { return Cross(vec1, vec2) < 0.0f; }
    static float AngleDir(Vector2 a, Vector2 b) { return Cross(b, a); }
    /// Left of, or on, the line from the first point to the second.
    static bool IsLeftPoint(Vector2 targetPoint, Vector2 firstPoint, Vector2 secondPoint);
    static bool Same(Vector2 a, Vector2 b, float precision) { return glm::dot(a - b, a - b) <= precision * precision; }
    static float Distance2D(Vector2 a, Vector2 b) { return glm::distance(a, b); }
    /// Up to the next multiple.
    static float RoundToValue(float sourceValue, float step) { return std::ceil(sourceValue / step) * step; }
    /// The longer side of its bounds.
    static float ColliderOffset(const Collider2D* collider);
    /// Where the bisector at `a` of the directions to `b` and `c` meets that of the directions into `b`.
    static Vector3 CircumCirclePoint(Vector3 a, Vector3 b, Vector3 c);
    /// The smaller and the larger root.
    static std::optional<std::pair<float, float>> SolveQuadraticEquation(float a, float b, float c);

    static Vector3 NearestPointOnSegment(Vector3 start, Vector3 end, Vector3 point);
    static float CalculateDistanceFromPointToSegment(Vector2 point, Vector2 left, Vector2 right);
    /// Whether the point lies within the outline, which closes from its last point to its first, by the even-odd rule.
    /// A point on an edge may fall either way.
    static bool IsPointInPolygon(Vector2 point, std::span<const Vector2> outline);
    /// Touching at an end counts.
    static std::optional<Vector2> LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4);
    static std::optional<Vector3> LineLineIntersection(Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                                                       Vector3 lineVec2);

    /// The mask's first argument is the whole total of the first unit; a negative span counts as zero.
    static std::string ToTotalMMSS(TimeSpan span, std::string_view mask);
    static std::string ToTotalHHMMSS(TimeSpan span, std::string_view mask);
    static std::string ToTotalHHMM(TimeSpan span, std::string_view mask);
    /// The hours are the total too, not those within the day.
    static std::string ToTotalDDHHMM(TimeSpan span, std::string_view mask);
    static int ToPercents(float value) { return static_cast<int>(value * 100.0f); }
    static std::string ToStringPercents(float value) { return std::to_string(ToPercents(value)); }
    /// The number in a path's first or last brackets, as in "items[7].name"; 0 without brackets.
    static int FirstElementIndex(std::string_view path, int defaultValue);
    static int LastElementIndex(std::string_view path, int defaultValue);

    /// Debug lines; a duration of 0 is one frame.
    static void DrawRect(Rect rect, Color color = Color::Black(), float duration = 0.0f);
    static void DrawCircle(Vector3 center, float radius, int segmentsCount, Color color, bool shouldDrawRadius,
                           float duration);
    static void DrawArrow(Vector3 from, Vector3 to, Color color, float arrowHeadAngle, float arrowHeadLength);
    static void DrawCross(Vector3 position, float size, float duration, Color color);

private:
    static void LogWrongIndex();
};

}  // namespace Inkvale
