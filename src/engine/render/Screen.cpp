/*
 * Keeps one size for the whole program and derives the density and the safe area from it.
 */
#include "engine/render/Screen.h"

#include "engine/base/ClassWide.h"

namespace Inkvale::Screen {
namespace {

constexpr Vector2Int ReferenceSize{540, 960};
constexpr float ReferenceDpi = 210;

struct State {
    Vector2Int size = ReferenceSize;
};

}  // namespace

int Width() {
    return ClassWide<State>().size.x;
}

int Height() {
    return ClassWide<State>().size.y;
}

Vector2 Size() {
    return ClassWide<State>().size;
}

void SetSize(int width, int height) {
    // At least 1 each way: SetSize(0, -5) stores 1 x 1.
    ClassWide<State>().size = {std::max(width, 1), std::max(height, 1)};
}

float Dpi() {
    // A width of 1080 gives 210 * 1080 / 540 = 420.
    return ReferenceDpi * Size().x / ReferenceSize.x;
}

Rect SafeArea() {
    return Rect::FromMinMax({}, Size());
}

}  // namespace Inkvale::Screen
