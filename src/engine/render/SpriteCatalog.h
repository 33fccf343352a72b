#pragma once

#include <map>
#include <string_view>

#include "engine/render/Sprite.h"

namespace Inkvale {

/// Where every baked sprite lies, read from the atlas indices. No picture is read until it is drawn.
class SpriteCatalog {
public:
    SpriteCatalog();

    /// Null for an unknown path.
    std::shared_ptr<Sprite> Create(std::string_view path) const;
    bool Contains(std::string_view path) const { return entries.contains(path); }
    std::vector<std::string> Paths() const;

private:
    void ReadIndex(std::string_view text);

    std::map<std::string, std::pair<std::shared_ptr<const Texture>, Sprite::Layout>, std::less<>> entries;
};

}  // namespace Inkvale
