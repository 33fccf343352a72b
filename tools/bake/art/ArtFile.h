#pragma once

#include "bake/BakeError.h"
#include "bake/art/SvgElement.h"

namespace Inkvale {

/// One SVG under art/. It inherits settings, definitions, classes and palettes from the `_folder.svg` files above it.
class ArtFile {
public:
    ArtFile(std::string source, SvgElement root, const ArtFile* folder);
    ArtFile(const ArtFile&) = delete;

    /// The element with that id and the file it stands in; both null when there is none.
    std::pair<const ArtFile*, const SvgElement*> Find(std::string_view id) const;

    /// Palettes have names of their own, so that a sprite can be called after its colour.
    const SvgElement* FindPalette(std::string_view id) const;

    /// The declarations of a style class; empty when there is none.
    std::string_view Style(std::string_view className) const;

    BakeError Error(const SvgElement& element, std::string_view reason) const;

    /// As in "art/ui/icons.svg".
    const std::string source;
    /// As in "ui/icons".
    const std::string path;
    const SvgElement root;
    /// The root's attributes over those of the folders.
    SvgElement::Attributes defaults;

private:
    void Index(const SvgElement& element);
    void ReadStyles(const SvgElement& element);

    const ArtFile* folder;
    std::map<std::string, const SvgElement*, std::less<>> elements;
    std::map<std::string, const SvgElement*, std::less<>> palettes;
    std::map<std::string, std::string, std::less<>> styles;
};

}  // namespace Inkvale
