#include "bake/art/TintLayers.h"

#include <set>

#include <fmt/core.h>

namespace Inkvale {
namespace {

constexpr std::string_view TintAttribute = "data-tint";
/// The stroke makes a flat reach under the rim of its hole, so that no seam shows.
constexpr std::string_view FlatStyle = "fill:#fff;stroke:#fff;stroke-width:1.5;filter:none";
constexpr std::string_view HoleStyle = "fill:#000;stroke:none;filter:none";
/// Too faint to see, but enough for a shading filter to find the shape.
constexpr std::string_view OutlineStyle = "fill:#fff;fill-opacity:.02";

SvgElement Restyled(SvgElement shape, std::string_view style) {
    shape.attributes["style"] = style;
    return shape;
}

/// Its white is written by name, so that a swap which colours the flat leaves the mask alone.
SvgElement HoleMask(const std::string& id, const SvgElement& shape) {
    const SvgElement::Attributes everywhere{{"x", "-1000"}, {"y", "-1000"}, {"width", "2000"}, {"height", "2000"}};
    SvgElement mask{.name = "mask", .attributes = everywhere};
    mask.attributes.insert({{"id", id}, {"maskUnits", "userSpaceOnUse"}});
    mask.children = {Restyled({.name = "rect", .attributes = everywhere}, "fill:white"), Restyled(shape, HoleStyle)};
    return mask;
}

/// The flat of one tint or, for the empty tint, the picture that lies over all flats.
SvgElement Layer(const SvgElement& sprite, std::string_view tint, SvgElement& masks) {
    SvgElement layer{.name = sprite.name, .attributes = sprite.attributes, .line = sprite.line};
    std::string& id = layer.attributes["id"];
    if (!tint.empty()) id += fmt::format("-{}", tint);

    for (const SvgElement& shape : sprite.children) {
        const std::string_view own = shape.Attribute(TintAttribute);
        if (own == tint) {
            layer.children.push_back(tint.empty() ? shape : Restyled(shape, FlatStyle));
        } else if (!own.empty()) {
            if (!layer.children.empty()) {
                const std::string maskId = fmt::format("{}-hole{}", id, masks.children.size());
                masks.children.push_back(HoleMask(maskId, shape));
                layer.children = {{.name = "g",
                                   .attributes = {{"mask", fmt::format("url(#{})", maskId)}},
                                   .children = std::move(layer.children)}};
            }
            if (tint.empty()) layer.children.push_back(Restyled(shape, OutlineStyle));
        }
    }
    return layer;
}

}  // namespace

SvgElement SplitTintLayers(SvgElement sheet) {
    SvgElement masks{.name = "defs"};
    std::vector<SvgElement> flats;
    for (SvgElement& sprite : sheet.children) {
        std::set<std::string_view> tints;
        for (const SvgElement& shape : sprite.children) tints.insert(shape.Attribute(TintAttribute));
        tints.erase("");
        if (tints.empty()) continue;
        for (std::string_view tint : tints) flats.push_back(Layer(sprite, tint, masks));
        sprite = Layer(sprite, "", masks);
    }
    sheet.children.insert(sheet.children.end(), flats.begin(), flats.end());
    sheet.children.push_back(std::move(masks));
    return sheet;
}

}  // namespace Inkvale
