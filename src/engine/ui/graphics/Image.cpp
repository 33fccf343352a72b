/*
 * Draws a rectangle as a sprite or a plain colour: whole, tiled, sliced or partly filled. Drawing
 * settles the rectangle first and then takes one branch. A partial radial fill goes before
 * slicing, and slicing before a linear cut, so the order of the branches decides how settings
 * combine.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/base/Fields.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Sprite.h"

namespace Inkvale {
namespace {

/// Where a ray from the middle, at so many degrees clockwise from the top, leaves the unit square.
Vector2 RimPoint(float degrees) {
    // Dividing by the larger component stretches the direction to the edge: 45 degrees gives about
    // (0.71, 0.71), which ends at the corner (1, 1).
    const Vector2 direction = Rotated({0.0f, 1.0f}, -degrees);
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Fields(FieldVisitor& visit) {
    Graphic::Fields(visit);
    visit("sprite", sprite);
    visit("preserveAspect", preserveAspect);
    visit("isTiled", isTiled);
    visit("borderScale", borderScale);
    visit("fillMethod", fillMethod);
    visit("fillAmount", fillAmount);
    visit("isFillReversed", isFillReversed);
    visit("fillStartAngle", fillStartAngle);
}

std::optional<Vector2> Image::NativeSize() const {
    return sprite ? std::optional(sprite->PixelSize()) : std::nullopt;
}

void Image::Draw(MeshBatch& batch, Color tint) {
    const Rect rect = DrawnRect();
    const Sprite* shown = ShownSprite();
    const bool isPartial = fillMethod != FillMethod::None && fillAmount < 1.0f;
    if (rect.width <= 0.0f || rect.height <= 0.0f || (isPartial && fillAmount <= 0.0f)) return;

    if (isPartial && fillMethod == FillMethod::Radial) {
        DrawRadial(batch, rect, tint);
    } else if (shown && shown->HasBorder() && !isTiled) {
        DrawSliced(batch, rect, tint);
    } else if (isPartial) {
        const Rect part = FilledPart();
        // These corners are fractions of the rectangle, not local units.
        const Vector2 corners[] = {part.Min(), {part.XMax(), part.y}, part.Max(), {part.x, part.YMax()}};
        batch.AddSpritePart(shown, rect, corners, tint);
    } else if (shown == nullptr) {
        batch.AddRect(rect, tint);
    } else if (isTiled) {
        batch.AddTiledSprite(*shown, rect, tint, borderScale * shown->PixelsPerUnit());
    } else {
        batch.AddSprite(*shown, rect, tint);
    }
}

Rect Image::DrawnRect() const {
    const RectTransform& rect = GetRectTransform();
    const Sprite* shown = ShownSprite();
    if (!preserveAspect || shown == nullptr) return rect.GetRect();
    // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 rectangle has ratios 2
    // and 4 and is drawn 200 by 100.
    const Vector2 ratio = rect.Size() / shown->Size();
    const Vector2 size = shown->Size() * std::min(ratio.x, ratio.y);
    return Rect::FromMinMax(-size * rect.Pivot(), size * (1.0f - rect.Pivot()));
}

Rect Image::FilledPart() const {
    const float amount = fillMethod == FillMethod::None ? 1.0f : Clamp01(fillAmount);
    // A reversed fill lies at the far end: an amount of 0.25 covers 0.75 to 1.
    const float start = isFillReversed ? 1.0f - amount : 0.0f;
    return fillMethod == FillMethod::Vertical ? Rect{0.0f, start, 1.0f, amount} : Rect{start, 0.0f, amount, 1.0f};
}

void Image::DrawSliced(MeshBatch& batch, const Rect& rect, Color tint) const {
    const Sprite& shown = *ShownSprite();
    // All borders shrink alike in a small rectangle, so that round corners stay round.
    const Vector4 border = shown.GetLayout().border;
    // Measured on the whole rectangle, not the filled part, so the borders keep their scale while
    // a bar fills. Borders of 20 on both sides of a width of 30 allow a scale of 0.75. An axis
    // without borders gives infinity and sets no limit.
    const Vector2 room = rect.Size() / Vector2(border.x + border.z, border.y + border.w);
    const float scale = std::min({borderScale * shown.PixelsPerUnit(), room.x, room.y});

    const Rect part = FilledPart();
    const Rect filled = Rect::FromMinMax(rect.Min() + rect.Size() * part.Min(), rect.Min() + rect.Size() * part.Max());
    batch.AddSlicedSprite(shown, filled, tint, scale);
}

void Image::DrawRadial(MeshBatch& batch, const Rect& rect, Color tint) const {
    // A wedge that passes no corner of the square is a triangle.
    constexpr float WedgeDegrees = 45.0f;
    const float sweep = fillAmount * 360.0f;
    const float start = Repeat(isFillReversed ? fillStartAngle - sweep : fillStartAngle, 360.0f);
    // Wedges lie on a fixed grid and are trimmed at both ends of the sweep. An amount of 0.25 from
    // 30 degrees gives 30 to 45, 45 to 90 and 90 to 120. The end may pass 360.
    for (int wedge = FloorToInt(start / WedgeDegrees); wedge * WedgeDegrees < start + sweep; ++wedge) {
        // The later angle comes first, so the corners run counterclockwise, as in the linear cut.
        const Vector2 triangle[] = {Vector2(0.5f), RimPoint(std::min((wedge + 1) * WedgeDegrees, start + sweep)),
                                    RimPoint(std::max(wedge * WedgeDegrees, start))};
        batch.AddSpritePart(ShownSprite(), rect, triangle, tint);
    }
}

}  // namespace Inkvale
