/*
 * Reads the library's drawings into recipes, groups them by atlas name and produces each atlas
 * under one key. A call handed to ForEach writes only its own slot of a presized vector, so the
 * result does not depend on the order in which calls finish. Drawings that are mere parts leave
 * their slot empty and join no atlas.
 */
#include "bake/art/ArtStep.h"

#include <atomic>

#include "bake/art/AtlasPacker.h"

namespace Inkvale {
namespace {

void BakeAtlas(BakeContext& context, const std::vector<SpriteRecipe>& recipes) {
    // An atlas entry is only created together with its first recipe, so front() exists.
    const std::string& name = recipes.front().atlas;
    BakeKey key{"atlas 1", name};
    for (const SpriteRecipe& recipe : recipes) key.Add(recipe.path + recipe.key.Text());

    context.Produce(key, [&] {
        std::vector<SpriteImage> images(recipes.size());
        std::atomic<size_t> made = 0;
        context.ForEach(recipes.size(), [&](size_t i) {
            images[i] = SpriteImage::Rasterize(recipes[i], context.Cache());
            ++made;
        });
        // A Rasterize call that throws leaves the count short, so no atlas is packed with holes.
        if (made < recipes.size()) throw BakeError("art", name, "the atlas holds refused sprites");
        return PackAtlas(name, recipes, images);
    });
}

}  // namespace

void BakeArt(BakeContext& context) {
    const ArtLibrary library(context);
    std::vector<const std::pair<const std::string, Drawing>*> drawings;
    for (const auto& entry : library.Drawings()) drawings.push_back(&entry);
    std::vector<std::optional<SpriteRecipe>> recipes(drawings.size());
    context.ForEach(drawings.size(), [&](size_t i) {
        recipes[i] = SpriteRecipe::Read(library, drawings[i]->first, drawings[i]->second);
    });

    std::map<std::string, std::vector<SpriteRecipe>> atlases;
    for (std::optional<SpriteRecipe>& recipe : recipes) {
        if (recipe) atlases[recipe->atlas].push_back(std::move(*recipe));
    }
    context.ForEach(atlases.size(), [&](size_t i) { BakeAtlas(context, std::next(atlases.begin(), i)->second); });
}

}  // namespace Inkvale
