/*
 * Turns the images of one atlas into PNG pages and a text index. A sprite with its own texture
 * becomes a page as it is; others become cells on a coarse grid and fill page after page until
 * none wait. A cell's id is its position in recipes and images, so the two spans must run in
 * parallel.
 */
#include "bake/art/AtlasPacker.h"

#include <stb_rect_pack.h>

namespace Inkvale {
namespace {

constexpr int PageSize = 2048;
/// Sprites sit on a grid of this size, and this far from their cell's edge: enough for two smaller mip levels.
constexpr int Bleed = 4;

/// x, y, width, height in game units from the pivot, y up.
std::string GameRect(const SpriteRecipe& recipe, glm::vec2 pivot, glm::vec4 rect) {
    // SVG's y runs down, so the lower edge, y + height, becomes the game's y. With pivot 5 20 and
    // 10 units, the rectangle 0 0 10 20 becomes -0.5 0 1 2.
    const glm::vec4 game = glm::vec4(rect.x - pivot.x, pivot.y - rect.y - rect.w, rect.z, rect.w) / recipe.units;
    return fmt::format("{} {} {} {}", game.x, game.y, game.z, game.w);
}

std::string PageLine(const BakeOutput& page, glm::ivec2 size, const SpriteRecipe& first) {
    return fmt::format("page {} {} {} {:d} {:d}\n", page.path, size.x, size.y, first.isTiled, first.isOpaque);
}

std::string SpriteLine(const SpriteRecipe& recipe, const SpriteImage& image, glm::ivec2 at) {
    const glm::vec2 middle = glm::vec2(image.box) + glm::vec2(image.box.z, image.box.w) / 2.f;
    // Without a pivot of its own, a sprite with a given box turns about the box's middle, and a
    // measured one about the SVG origin.
    const glm::vec2 pivot = recipe.pivot.value_or(recipe.box ? middle : glm::vec2(0));
    const glm::vec4 slice = recipe.slice.value_or(glm::vec4(0)) / recipe.units;
    // The slice is held as left, top, right, bottom but written as left, bottom, right, top.
    return fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {} {}\n", recipe.path, at.x, at.y, image.bitmap.size.x,
                       image.bitmap.size.y, GameRect(recipe, pivot, image.box), GameRect(recipe, pivot, image.area),
                       slice.x, slice.w, slice.z, slice.y, recipe.units);
}

/// Takes the cells that fit on one page out of `waiting`.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting, int pageHeight) {
    constexpr int side = PageSize / Bleed;
    // One node for each column of cells, so stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(side);
    stbrp_context packer;
    stbrp_init_target(&packer, side, pageHeight / Bleed, nodes.data(), side);
    stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));
    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
    return placed;
}

}  // namespace

std::vector<BakeOutput> PackAtlas(const std::string& name, std::span<const SpriteRecipe> recipes,
                                  std::span<const SpriteImage> images) {
    std::vector<BakeOutput> outputs;
    std::string index;
    const auto addPage = [&](const Bitmap& page) {
        outputs.push_back({fmt::format("art/{}.{}.png", name, outputs.size()), page.EncodePng()});
        index += PageLine(outputs.back(), page.size, recipes[0]);
    };

    std::vector<stbrp_rect> waiting;
    if (recipes[0].HasOwnTexture()) {
        addPage(images[0].bitmap);
        index += SpriteLine(recipes[0], images[0], {0, 0});
    } else {
        for (const SpriteImage& image : images) {
            // Rounds up to whole cells and adds one on each side for the bleed: 10 texels take 3 +
            // 2 = 5 cells.
            const glm::ivec2 cell = (image.bitmap.size + Bleed - 1) / Bleed + 2;
            waiting.push_back({.id = int(waiting.size()), .w = cell.x, .h = cell.y});
        }
    }
    const bool isTall = std::ranges::any_of(recipes, &SpriteRecipe::hasTallPages);
    while (!waiting.empty()) {
        const std::vector<stbrp_rect> cells = FillPage(waiting, isTall ? 2 * PageSize : PageSize);
        // Nothing fitted on an empty page, so nothing ever will, and without this the loop would
        // not end.
        if (cells.empty()) throw recipes[waiting[0].id].Error("the sprite is larger than an atlas page");
        glm::ivec2 size(0);
        for (const stbrp_rect& cell : cells)
            size = glm::max(size, glm::ivec2(cell.x + cell.w, cell.y + cell.h) * Bleed);
        Bitmap page(size);
        std::string lines;
        for (const stbrp_rect& cell : cells) {
            // Skips the cell's bleed border: a cell at x 5 puts its sprite at texel 24.
            const glm::ivec2 at = (glm::ivec2(cell.x, cell.y) + 1) * Bleed;
            page.Paste(images[cell.id].bitmap, at, Bleed);
            lines += SpriteLine(recipes[cell.id], images[cell.id], at);
        }
        // The page's line has to come before its sprites' lines, which is why those are gathered
        // apart.
        addPage(page);
        index += lines;
    }
    outputs.push_back({fmt::format("art/{}.sprites", name), index});
    return outputs;
}

}  // namespace Inkvale
