#pragma once

#include <iosfwd>
#include <map>

#include "engine/render/Sprite.h"

namespace Inkvale {

/// Where every baked sprite lies, read from the atlas indices. No picture is read until it is drawn.
class SpriteCatalog {
public:
    SpriteCatalog();

    /// Null for an unknown path.
    std::shared_ptr<Sprite> Create(std::string_view path) const;
    std::vector<std::string> Paths() const;

private:
    void ReadIndex(std::istream& index);

    std::map<std::string, std::pair<std::shared_ptr<const Texture>, Sprite::Layout>, std::less<>> entries;
};

}  // namespace Inkvale
