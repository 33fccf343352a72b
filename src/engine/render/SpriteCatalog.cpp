#include "engine/render/SpriteCatalog.h"

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace Inkvale {

namespace {

std::istream& operator>>(std::istream& stream, Rect& rect) {
    return stream >> rect.x >> rect.y >> rect.width >> rect.height;
}

std::shared_ptr<const Texture> ReadPage(std::istream& index) {
    std::string file;
    int width = 0, height = 0;
    Texture::Sampling sampling;
    index >> file >> width >> height >> sampling.repeats >> sampling.isOpaque;
    // Backgrounds and fills are soft, and cover most of the screen: they get the cheapest sampling.
    sampling.hasMipmaps = !sampling.isOpaque;
    return std::make_shared<Texture>(Assets::Root() / file, width, height, sampling);
}

Sprite::Layout ReadLayout(std::istream& index, const Texture& page) {
    Sprite::Layout layout;
    Rect place;
    index >> place >> layout.box >> layout.drawn;
    for (int side = 0; side < 4; ++side) index >> layout.border[side];
    index >> layout.pixelsPerUnit;
    const Vector2 pageSize(page.Width(), page.Height());
    layout.uvMin = Vector2(place.x, place.YMax()) / pageSize;
    layout.uvMax = Vector2(place.XMax(), place.y) / pageSize;
    return layout;
}

}  // namespace

SpriteCatalog::SpriteCatalog() {
    std::error_code ignored;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::Root() / "art", ignored)) {
        if (file.path().extension() != ".sprites") continue;
        std::ifstream index(file.path());
        ReadIndex(index);
    }
}

void SpriteCatalog::ReadIndex(std::istream& index) {
    std::shared_ptr<const Texture> page;
    for (std::string kind, path; index >> kind;) {
        if (kind == "page") {
            page = ReadPage(index);
        } else if (page && index >> path) {
            entries[path] = {page, ReadLayout(index, *page)};
        }
    }
}

std::shared_ptr<Sprite> SpriteCatalog::Create(std::string_view path) const {
    const auto found = entries.find(path);
    return found == entries.end() ? nullptr : Make<Sprite>(found->second.first, found->second.second);
}

std::vector<std::string> SpriteCatalog::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const auto& [path, entry] : entries) paths.push_back(path);
    return paths;
}

}  // namespace Inkvale
