/*
 * Renders a recipe's SVG through librsvg into a bitmap and stores the outcome in the bake cache
 * under the recipe's key. Make settles the box, renders, greys, outlines and trims, in that order.
 * The box stays the sprite's nominal rectangle, while the area changes with the bitmap at each
 * Reframe, so the two may differ afterwards.
 */
#include "bake/art/SpriteImage.h"

#include <librsvg/rsvg.h>

#include "bake/BakeCache.h"
#include "bake/art/SpriteRecipe.h"

namespace Inkvale {
namespace {

constexpr int MaxSize = 2032;
/// Transparent texels around a shape: its edge is smoothed by the texture, not cut by the quad.
constexpr int Fringe = 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

void Paint(const SpriteRecipe& recipe, glm::vec4 box, glm::ivec2 size, cairo_surface_t* surface) {
    // The texel size was rounded, so the art is stretched to fill it exactly rather than centred
    // with empty edges.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", box.x,
        box.y, box.z, box.w, recipe.svg);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
    if (!handle || !rsvg_handle_render_document(handle.get(), painter.get(), &viewport, &error)) {
        throw recipe.Error(error->message);
    }
    // Makes cairo finish any pending drawing before Render reads the memory directly.
    cairo_surface_flush(surface);
}

Bitmap Render(const SpriteRecipe& recipe, glm::vec4 box, float density) {
    // Even the thinnest box gets one texel. The limit is checked before the bitmap is allocated.
    const glm::vec2 size = glm::max(glm::round(glm::vec2(box.z, box.w) * density), 1.f);
    if (std::max(size.x, size.y) > MaxSize) {
        throw recipe.Error(fmt::format("{} x {} texels is more than {} a side", size.x, size.y, MaxSize));
    }
    Bitmap bitmap(size);
    // Cairo draws straight into the bitmap's texels, so these must not be reallocated while the
    // surface lives.
    const Surface surface(cairo_image_surface_create_for_data(&bitmap.texels[0].r, CAIRO_FORMAT_ARGB32, bitmap.size.x,
                                                              bitmap.size.y, bitmap.size.x * 4),
                          cairo_surface_destroy);
    Paint(recipe, box, bitmap.size, surface.get());
    // Cairo's ARGB32 is a native 32-bit word, stored as B, G, R, A on a little-endian machine.
    // Both sides are premultiplied, so swapping is enough.
    for (Bitmap::Texel& texel : bitmap.texels) std::swap(texel.r, texel.b);
    return bitmap;
}

/// A box around what is drawn, found on a coarse picture of the origin's surroundings.
glm::vec4 MeasureBox(const SpriteRecipe& recipe) {
    // At density 1 this looks 2032 units each way in steps of 8, a picture of 508 texels a side.
    // Art further from the origin is not seen.
    const float reach = MaxSize / recipe.density;
    const float step = reach / 254;
    const auto [from, to] = Render(recipe, {-reach, -reach, 2 * reach, 2 * reach}, 1 / step).DrawnBounds();
    if (from.x >= to.x) return {0, 0, 1, 1};
    // Widens the coarse bounds by one step on each side, then measures again at full density.
    const glm::vec2 corner = glm::vec2(from - 1) * step - reach;
    const glm::vec2 size = glm::vec2(to - from + 2) * step;
    const auto [fineFrom, fineTo] = Render(recipe, {corner, size}, recipe.density).DrawnBounds();
    // The bounds are in texels and go back to SVG units here; the size is kept to at least one
    // texel.
    return {corner + glm::vec2(fineFrom) / recipe.density, glm::vec2(glm::max(fineTo - fineFrom, 1)) / recipe.density};
}

/// Art that runs along a whole side of its box is meant to meet something there, and keeps a hard edge.
bool FillsSide(const Bitmap& bitmap, int axis, int line) {
    const int length = bitmap.size[1 - axis];
    int drawn = 0;
    for (int i = 0; i < length; ++i) drawn += (axis == 0 ? bitmap.At(line, i) : bitmap.At(i, line)).a > 0;
    // A side counts as filled at 97 percent: one of 64 texels needs 63 drawn.
    return drawn * 100 >= length * 97;
}

// Crops or widens the bitmap and moves the area along, keeping texels the same size in SVG units.
// An area of 0 0 10 10 on 20 x 20 texels, reframed from -2 to 22, becomes -1 -1 12 12. The texel
// size must be taken before the crop.
void Reframe(SpriteImage& image, glm::ivec2 from, glm::ivec2 to) {
    const glm::vec2 texel = glm::vec2(image.area.z, image.area.w) / glm::vec2(image.bitmap.size);
    image.area = {glm::vec2(image.area) + glm::vec2(from) * texel, glm::vec2(to - from) * texel};
    image.bitmap = image.bitmap.Crop(from, to);
}

void Trim(SpriteImage& image) {
    auto [from, to] = image.bitmap.DrawnBounds();
    // An empty sprite shrinks to a single texel instead of an invalid crop.
    if (from.x >= to.x) return Reframe(image, {0, 0}, {1, 1});
    for (int axis = 0; axis < 2; ++axis) {
        // The bounds may now reach past the bitmap, where Crop supplies transparent texels.
        if (!FillsSide(image.bitmap, axis, 0)) from[axis] -= Fringe;
        if (!FillsSide(image.bitmap, axis, image.bitmap.size[axis] - 1)) to[axis] += Fringe;
    }
    Reframe(image, from, to);
}

SpriteImage Make(const SpriteRecipe& recipe) {
    const glm::vec4 box = recipe.box ? *recipe.box : MeasureBox(recipe);
    SpriteImage image{Render(recipe, box, recipe.density), box, box};
    // Slices and tiles are measured against the whole box, so such sprites keep it untrimmed.
    const bool isTrimmed = !recipe.slice && !recipe.HasOwnTexture();
    // Greying comes before the outline, which therefore keeps its colour.
    if (recipe.isGrey) image.bitmap.Desaturate();
    const float outline = recipe.outlineWidth * recipe.density;
    // Makes room for the outline. A measured box gets the margin too: its outer lines are then
    // empty, so Trim finds no filled side and softens every edge.
    if (isTrimmed && (outline > 0 || !recipe.box)) {
        const int margin = int(outline) + Fringe;
        Reframe(image, glm::ivec2(-margin), image.bitmap.size + margin);
    }
    if (outline > 0) image.bitmap.AddOutline(outline, recipe.outlineColor);
    if (isTrimmed) Trim(image);
    if (recipe.isOpaque && std::ranges::any_of(image.bitmap.texels, [](const Bitmap::Texel& t) { return t.a < 255; })) {
        throw recipe.Error("an opaque sprite must cover its whole box");
    }
    return image;
}

// A cache entry is this header's raw bytes followed by four bytes a texel. The recipe's settings
// and SVG say nothing about this layout, so a change here must also change the text that starts
// SpriteRecipe's key.
struct CachedHeader {
    glm::ivec2 size;
    glm::vec4 box, area;
};

}  // namespace

SpriteImage SpriteImage::Rasterize(const SpriteRecipe& recipe, const BakeCache& cache) {
    const std::string bytes = cache.Get(recipe.key, [&] {
        const SpriteImage image = Make(recipe);
        const CachedHeader header{image.bitmap.size, image.box, image.area};
        return std::string(reinterpret_cast<const char*>(&header), sizeof header)
            .append(reinterpret_cast<const char*>(image.bitmap.texels.data()), image.bitmap.texels.size() * 4);
    });
    // Fresh and cached sprites alike are read back from the bytes, so both take the same path.
    CachedHeader header;
    bytes.copy(reinterpret_cast<char*>(&header), sizeof header);
    SpriteImage image{Bitmap(header.size), header.box, header.area};
    bytes.copy(reinterpret_cast<char*>(image.bitmap.texels.data()), image.bitmap.texels.size() * 4, sizeof header);
    return image;
}

}  // namespace Inkvale
