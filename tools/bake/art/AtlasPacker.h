#pragma once

#include <span>

#include "bake/BakeContext.h"
#include "bake/art/SpriteImage.h"
#include "bake/art/SpriteRecipe.h"

namespace Inkvale {

/// Packs one atlas into pages, "art/NAME.N.png", and the index that `SpriteCatalog` reads, "art/NAME.sprites".
std::vector<BakeOutput> PackAtlas(const std::string& name, std::span<const SpriteRecipe> recipes,
                                  std::span<const SpriteImage> images);

}  // namespace Inkvale
