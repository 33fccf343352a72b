/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a size. The
 * setters go through `Place`, which works from the parent's rectangle and passes a change of size
 * on to the children. Most hand it `AnchoredPosition()`, which includes any move made through the
 * plain transform since the last placing, so that such a move survives. Values from content are
 * turned into a placement once, in `OnBuilt` of a template.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/graphics/Graphic.h"

namespace Inkvale {
namespace {

struct StretchPreset {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

// Null for any other value, which the caller then reads as four numbers or a point.
const StretchPreset* FindStretchPreset(const Json& name) {
    static const StretchPreset presets[] = {
        {"Fill", {0, 0}, {1, 1}},      {"Row", {0, 0.5f}, {1, 0.5f}},  {"Column", {0.5f, 0}, {0.5f, 1}},
        {"TopEdge", {0, 1}, {1, 1}},   {"BottomEdge", {0, 0}, {1, 0}}, {"LeftEdge", {0, 0}, {0, 1}},
        {"RightEdge", {1, 0}, {1, 1}},
    };
    for (const StretchPreset& preset : presets) {
        if (name == preset.name) return &preset;
    }
    return nullptr;
}

// Takes an alignment's name or a vector: "Right" gives (1, 0.5).
Vector2 ReadPoint(const Json& json, FieldReader& reader) {
    if (json.IsString()) {
        Alignment alignment{};
        FieldCodec<Alignment>::Read(alignment, json, reader);
        return PointOf(alignment);
    }
    Vector2 point(0.5f);
    FieldCodec<Vector2>::Read(point, json, reader);
    return point;
}

template <class ToSpace>
Rect BoxAround(const std::array<Vector3, 4>& corners, ToSpace toSpace) {
    // The box starts inside out, so the first corner sets both ends.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector3& corner : corners) {
        const Vector2 point = toSpace(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

}  // namespace

template <>
struct FieldCodec<RectTransform::Placement> {
    // "Row" and [0, 0.5, 1, 0.5] give the same anchors. A single point sets both, which leaves no
    // span between them.
    static void Read(RectTransform::Placement& placement, const Json& json, FieldReader& reader) {
        if (const StretchPreset* preset = FindStretchPreset(json)) {
            placement.anchorMin = preset->min;
            placement.anchorMax = preset->max;
        } else if (json.IsArray() && json.AsArray().size() == 4) {
            const Json::Array& numbers = json.AsArray();
            placement.anchorMin = {numbers[0].AsFloat(), numbers[1].AsFloat()};
            placement.anchorMax = {numbers[2].AsFloat(), numbers[3].AsFloat()};
        } else {
            placement.anchorMin = placement.anchorMax = ReadPoint(json, reader);
        }
    }

    static Json Write(const RectTransform::Placement& placement) {
        return Json::Array{placement.anchorMin.x, placement.anchorMin.y, placement.anchorMax.x, placement.anchorMax.y};
    }
};

// A type of its own lets the pivot be given by name, which a plain vector field does not offer.
template <>
struct FieldCodec<RectTransform::NamedPoint> {
    static void Read(RectTransform::NamedPoint& named, const Json& json, FieldReader& reader) {
        named.point = ReadPoint(json, reader);
    }

    static Json Write(const RectTransform::NamedPoint& named) { return ToJson(named.point); }
};

void RectTransform::Fields(FieldVisitor& visit) {
    Transform::Fields(visit);
    visit("anchor", placement);
    visit("pivot", pivot);
    visit("size", authoredSize);
    visit("margin", authoredMargin);
}

void RectTransform::OnBuilt() {
    Transform::OnBuilt();
    // Margins are added to the anchored position, which a clone takes over with them already in
    // it. Applying them again would shift it twice.
    if (sceneObject->IsTemplate()) ApplyAuthoredSize();
    Place(AnchoredPosition());
}

void RectTransform::ApplyAuthoredSize() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>(); graphic && !authoredSize) {
        authoredSize = graphic->NativeSize();
    }
    placement.sizeDelta = authoredSize.value_or(placement.sizeDelta);

    const Insets margin = authoredMargin.value_or(Insets{});
    for (const Axis axis : Axis::Both) {
        float& delta = placement.sizeDelta[axis];
        float& shift = placement.anchoredPosition[axis];
        const bool isStretched = AnchorMin()[axis] != AnchorMax()[axis];
        // Along a stretched axis the margin replaces any authored size; with no margin the
        // rectangle fills the span exactly.
        if (isStretched) delta = -margin.Total()[axis];
        if (isStretched || (authoredMargin && AnchorMin()[axis] == 0.0f)) {
            // Puts the low edge at its margin. Stretched with margins 10 and 20 and pivot 0.5,
            // delta is -30 and the shift 10 - 15 = -5. Unstretched at size 100, it is 10 + 50 =
            // 60.
            shift += margin.Low()[axis] + delta * Pivot()[axis];
        } else if (authoredMargin && AnchorMin()[axis] == 1.0f) {
            // The mirror image at the far edge: size 100, margin 10 and pivot 0.5 shift by -60.
            // Anchors that coincide elsewhere, as at 0.5, ignore the margin.
            shift -= margin.High()[axis] + delta * (1.0f - Pivot()[axis]);
        }
    }
}

RectTransform& RectTransform::Of(const Component& component) {
    auto* rect = dynamic_cast<RectTransform*>(component.transform);
    if (rect == nullptr) throw ContentError(fmt::format("\"{}\" needs a rect", component.Name()));
    return *rect;
}

void RectTransform::SetSize(Vector2 value) {
    // Across a span of 200, a size of 150 needs a delta of -50.
    SetSizeDelta(value - AnchorSpan());
}

void RectTransform::SetSize(Axis axis, float value) {
    Vector2 delta = SizeDelta();
    delta[axis] = value - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

Vector2 RectTransform::AnchoredPosition() const {
    // If 5 was placed at local 105 and something then moved it to 110, the answer is 10.
    return placement.anchoredPosition + (Vector2(LocalPosition()) - placement.placedAt);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Place(position);
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    placement.sizeDelta = delta;
    Place(AnchoredPosition());
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    placement.anchorMin = min;
    placement.anchorMax = max;
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vector2 point) {
    if (std::exchange(pivot.point, point) == point) return;
    Place(AnchoredPosition());
    // `Place` reaches the children only when the size changes, but a new pivot moves the local
    // origin from which their anchors are measured.
    PlaceChildren();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    placement.sizeDelta = max - min;
    // Undoes `OffsetMin`: offsets 10 and -20 with pivot 0.5 give a delta of -30 and a position of
    // -5.
    Place(min + placement.sizeDelta * Pivot());
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const auto corner = [this](float x, float y) { return TransformPoint(Vector3(x, y, 0.0f)); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.YMax()), corner(rect.XMax(), rect.YMax()),
            corner(rect.XMax(), rect.y)};
}

Rect RectTransform::WorldRect() const {
    return BoxAround(WorldCorners(), [](Vector3 corner) { return corner; });
}

Rect RectTransform::RectIn(const Transform& space) const {
    // A child needs no trip through the world, so the answer is exact and holds while an ancestor is scaled to nothing.
    if (Parent() == &space && LocalRotation() == RotationAboutZ(0.0f)) {
        const Vector2 from = Vector2(LocalPosition()) + GetRect().Min() * Vector2(LocalScale());
        const Vector2 to = from + size * Vector2(LocalScale());
        // A negative scale puts `from` beyond `to`, so the ends are sorted.
        return Rect::FromMinMax(glm::min(from, to), glm::max(from, to));
    }
    return BoxAround(WorldCorners(), [&](Vector3 corner) { return space.InverseTransformPoint(corner); });
}

bool RectTransform::ContainsWorldPoint(Vector2 point, const Insets& padding) const {
    const Matrix4& world = LocalToWorld();
    // The cross product of the two axes is zero when the rectangle has no area in the world, and
    // the inverse below would not exist.
    if (Cross(Vector2(world[0]), Vector2(world[1])) == 0.0f) return false;
    const Rect rect = GetRect();
    return Rect::FromMinMax(rect.Min() + padding.Low(), rect.Max() - padding.High())
        .Contains(InverseTransformPoint(point));
}

// Keeping the local pose keeps the anchored position and delta, so size may change with the new
// parent. Otherwise size and local position stay, and the other two are derived from them.
void RectTransform::OnReparented(Keep keep) {
    if (keep == Keep::LocalPose) return Place(AnchoredPosition());
    placement.sizeDelta = size - AnchorSpan();
    Place(Vector2(LocalPosition()) - AnchorPoint());
}

Rect RectTransform::ParentRect() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    // Under a plain transform the anchors span nothing, and the size equals the delta.
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors. In a parent from -100 to 100, anchors 0 and 1
    // with pivot 0.25 give -100 + 200 * 0.25 = -50.
    return parent.Min() + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
}

void RectTransform::Place(Vector2 anchoredPosition) {
    placement.anchoredPosition = anchoredPosition;
    // Recorded so that `AnchoredPosition` can tell later moves from this one.
    placement.placedAt = AnchorPoint() + anchoredPosition;
    SetLocalPosition(placement.placedAt);

    const Vector2 newSize = AnchorSpan() + placement.sizeDelta;
    // The new size is stored before the children are placed, since they read it through
    // `ParentRect`. An unchanged size ends the descent here.
    if (std::exchange(size, newSize) == newSize) return;
    PlaceChildren();
    // Raised last, so handlers find the children already in place.
    OnResized.Raise();
}

void RectTransform::PlaceChildren() {
    // By index: a resize handler may add children.
    for (std::size_t i = 0; i < Children().size(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(Children()[i])) child->Place(child->AnchoredPosition());
    }
}

}  // namespace Inkvale
