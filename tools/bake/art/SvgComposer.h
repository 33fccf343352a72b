#pragma once

#include "bake/art/ArtLibrary.h"

namespace Inkvale {

/// Flattens a drawing into plain SVG that needs nothing else: parts and definitions are copied in, classes are
/// inlined and colours swapped. The text changes only when the picture may, which makes it a cache key.
class SvgComposer {
public:
    /// The markup that goes inside an <svg> element.
    static std::string Compose(const ArtLibrary& library, const Drawing& drawing);

private:
    using Swap = std::map<std::string, std::string>;

    explicit SvgComposer(const ArtLibrary& library) : library(library) {}

    std::string Draw(const Drawing& drawing);
    std::string Layers(const Drawing& owner);
    std::string Element(const ArtFile& file, const SvgElement& element, std::string_view id = {});
    std::string Children(const ArtFile& file, const SvgElement& element);
    std::string Attributes(const ArtFile& file, const SvgElement& element, SvgElement::Attributes attributes);
    std::string Value(const ArtFile& file, const SvgElement& element, std::string_view value, bool isLink);
    std::string Define(const ArtFile& file, const SvgElement& user, std::string_view id);
    std::string Recolor(std::string color) const;
    static Swap ReadSwap(const Drawing& owner, std::string_view pairs);

    const ArtLibrary& library;
    /// Outermost first.
    std::vector<Swap> swaps;
    std::string definitions;
    std::map<std::pair<const SvgElement*, std::vector<Swap>>, std::string> definedIds;
    int depth = 0;
};

}  // namespace Inkvale
