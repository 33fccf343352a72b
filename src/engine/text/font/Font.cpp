#include "engine/text/font/Font.h"

#include "engine/assets/Assets.h"
#include "engine/base/Fields.h"

namespace Inkvale {

void Font::Fields(FieldVisitor& visit) {
    visit("files", files);
}

void Font::OnLoaded() {
    if (files.empty()) throw ContentError("a font needs a file");
    faces.resize(files.size());
}

std::string Font::BakedPath(const std::string& file) {
    return "fonts" / std::filesystem::path(file).filename();
}

const FontFace& Font::FaceFor(char32_t character) const {
    // Line feeds and the like are never drawn, and must not make every file open.
    if (character < ' ') return MainFace();
    for (size_t i = 0; i < faces.size(); ++i) {
        if (Face(i).Has(character)) return Face(i);
    }
    return MainFace();
}

const FontFace& Font::Face(size_t index) const {
    if (!faces[index]) faces[index] = std::make_unique<FontFace>(Assets::Root() / BakedPath(files[index]));
    return *faces[index];
}

}  // namespace Inkvale
