/*
 * Scales a rectangle by moving both corners along their lines from the pivot, which keeps its
 * place; the default pivot is the center.
 */
#pragma once

#include "engine/base/Rect.h"

namespace Inkvale {

/// Scales rectangles about a point.
class RectExtension {
public:
    static Rect ScaleSizeBy(const Rect& rect, float scale, Vector2 pivot) {
        return Rect::FromMinMax(pivot + (rect.Min() - pivot) * scale, pivot + (rect.Max() - pivot) * scale);
    }
    static Rect ScaleSizeBy(const Rect& rect, float scale) { return ScaleSizeBy(rect, scale, rect.Center()); }
};

}  // namespace Inkvale
