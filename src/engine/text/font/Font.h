#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/text/font/FontFace.h"

namespace Inkvale {

/// A typeface and those that stand in for the characters it lacks. A file is opened only when it is first needed.
class Font final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;

    /// Where the bake puts the copy of a font file, below the assets folder.
    static std::string BakedPath(const std::string& file);

    const FontFace& MainFace() const { return Face(0); }
    /// The first face that has the character; the main one, which shows a box, when none has.
    const FontFace& FaceFor(char32_t character) const;

    /// The installed font files, the main one first.
    std::vector<std::string> files;

private:
    const FontFace& Face(size_t index) const;

    mutable std::vector<std::unique_ptr<FontFace>> faces;
};

}  // namespace Inkvale
