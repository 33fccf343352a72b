/*
 * Flattens a drawing, with the parts, classes and palettes it uses, into SVG that refers to
 * nothing outside itself. Draw, Layers, Element and Children walk the tree, while Attributes and
 * Value resolve what each attribute refers to. Two members are shared along the way: a stack of
 * colour swaps, on which Layers pushes and pops in pairs, and the definitions that Define
 * collects.
 */
#include "bake/art/SvgComposer.h"

#include <glib.h>

namespace Inkvale {
namespace {

std::string Escape(std::string_view text) {
    // An empty view may hold a null pointer, which glib does not accept. The length is passed
    // because a view need not end in a zero byte.
    g_autofree char* escaped = g_markup_escape_text(text.empty() ? "" : text.data(), std::ssize(text));
    return escaped;
}

/// Lower case, with "#abc" spelled out.
std::string NormalColor(std::string_view color) {
    // "#AbC" becomes "#aabbcc". Swaps are stored and looked up in this form, so both spellings
    // match.
    std::string normal = "#";
    for (char digit : color.substr(1)) normal.append(color.size() == 4 ? 2 : 1, g_ascii_tolower(digit));
    return normal;
}

// A plain colour counts as a palette of one, so ReadSwap can pair either kind.
std::vector<std::string> Colors(const Drawing& owner, const std::string& name) {
    if (name.starts_with('#')) return {name};
    const SvgElement* palette = owner.file->FindPalette(name);
    if (!palette) {
        throw owner.file->Error(*owner.element, fmt::format("there is no palette \"{}\"", name));
    }
    return SplitWords(palette->Attribute("colors"));
}

}  // namespace

std::string SvgComposer::Compose(const ArtLibrary& library, const Drawing& drawing) {
    SvgComposer composer(library);
    // The body has to be drawn first, since that is what fills the definitions.
    const std::string body = composer.Draw(drawing);
    return fmt::format("<defs>{}</defs>{}", composer.definitions, body);
}

std::string SvgComposer::Draw(const Drawing& drawing) {
    if (drawing.IsVariant()) return Layers(drawing);
    const ArtFile& file = *drawing.file;
    SvgElement::Attributes inherited = file.defaults;
    // Paint wraps the result in an svg element with its own viewBox and size, so the file's must
    // not be carried along.
    std::erase_if(inherited, [](const auto& entry) {
        return entry.first.starts_with("xmlns") || entry.first == "viewBox" || entry.first == "width" ||
               entry.first == "height";
    });
    const std::string attributes = Attributes(file, file.root, inherited);
    // The root's own attributes are already on the group, so only its children are drawn.
    return fmt::format("<g{}>{}</g>", attributes,
                       drawing.element == &file.root ? Children(file, file.root) : Element(file, *drawing.element));
}

std::string SvgComposer::Layers(const Drawing& owner) {
    // Parts that contain each other would recurse without end; the depth limit turns that into an
    // error.
    if (++depth > ArtLibrary::MaxDepth) throw owner.file->Error(*owner.element, "this drawing contains itself");
    // The owner's swap lies beneath that of each layer and applies to all of them.
    swaps.push_back(ReadSwap(owner, owner.Attribute("swap")));
    SvgElement::Attributes placement = owner.attributes;
    // These steer the composing and mean nothing to an SVG renderer.
    for (const char* key : {"from", "over", "swap"}) placement.erase(key);
    std::string svg = fmt::format("<g{}>", Attributes(*owner.file, *owner.element, placement));
    for (std::string layer : SplitWords(owner.Attribute("from"))) {
        std::ranges::replace_if(
            layer, [](char c) { return c == '[' || c == ']'; }, ' ');
        // With the brackets blanked, "hat[#fff:#c33]" splits into the name "hat" and its swap. A
        // layer without brackets has an empty swap.
        const size_t nameEnd = std::min(layer.find(' '), layer.size());
        swaps.push_back(ReadSwap(owner, layer.substr(nameEnd)));
        // SVG paints in document order, so later layers cover earlier ones.
        svg += Draw(library.Resolve(layer.substr(0, nameEnd), *owner.file, *owner.element));
        swaps.pop_back();
    }
    swaps.pop_back();
    --depth;
    return svg + "</g>";
}

// Define passes the id; the element's own is dropped in Attributes, as a part drawn twice would
// repeat it.
std::string SvgComposer::Element(const ArtFile& file, const SvgElement& element, std::string_view id) {
    if (element.name == "part") return Layers({&file, &element, element.attributes});
    const std::string attributes = Attributes(file, element, element.attributes);
    return fmt::format("<{0}{1}{2}>{3}{4}</{0}>", element.name, id.empty() ? "" : fmt::format(" id=\"{}\"", id),
                       attributes, element.name == "text" || element.name == "tspan" ? Escape(element.text) : "",
                       Children(file, element));
}

std::string SvgComposer::Children(const ArtFile& file, const SvgElement& element) {
    // These draw nothing where they stand. Definitions are fetched by Define when something refers
    // to them, and classes are written into the style attribute.
    static const std::set<std::string_view> skipped = {"defs", "style", "palette", "variant", "variants"};
    std::string svg;
    for (const SvgElement& child : element.children) {
        if (!skipped.contains(child.name)) svg += Element(file, child);
    }
    return svg;
}

std::string SvgComposer::Attributes(const ArtFile& file, const SvgElement& element, SvgElement::Attributes attributes) {
    if (const auto classes = attributes.extract("class")) {
        std::string style;
        for (const std::string& name : SplitWords(classes.mapped())) {
            if (file.Style(name).empty()) throw file.Error(element, fmt::format("there is no class \"{}\"", name));
            style += file.Style(name);
        }
        // Class rules go before the element's own style, because the later of two equal
        // declarations wins in CSS.
        attributes["style"].insert(0, style);
    }
    std::string svg;
    for (const auto& [key, value] : attributes) {
        if (key == "id" || key.starts_with("data-")) continue;
        const bool isLink = key.ends_with("href");
        svg += fmt::format(" {}=\"{}\"", isLink ? "href" : key, Escape(Value(file, element, value, isLink)));
    }
    return svg;
}

// Rewrites each word that starts with '#', up to a blank, bracket or semicolon. In a link or after
// "url(" it is an id, otherwise a colour: "fill:#FFF;stroke:url(#edge)" may become
// "fill:#ffffff;stroke:url(#d0)".
std::string SvgComposer::Value(const ArtFile& file, const SvgElement& element, std::string_view value, bool isLink) {
    std::string result;
    for (size_t hash = value.find('#'); hash != value.npos; hash = value.find('#')) {
        result += value.substr(0, hash);
        const std::string_view word = value.substr(hash, value.find_first_of(" );", hash) - hash);
        result += isLink || result.ends_with("url(") ? "#" + Define(file, element, word.substr(1))
                                                     : Recolor(NormalColor(word));
        value.remove_prefix(hash + word.size());
    }
    return result.append(value);
}

std::string SvgComposer::Define(const ArtFile& file, const SvgElement& user, std::string_view id) {
    const auto [home, element] = file.Find(id);
    if (!element) throw file.Error(user, fmt::format("nothing has the id \"{}\"", id));
    // The swaps are part of the key, so one gradient used under two sets of colours is defined
    // twice. The id is entered before the element is drawn, so a definition that refers back to
    // itself finds it instead of recursing forever.
    const auto [entry, isNew] = definedIds.try_emplace({element, swaps}, fmt::format("d{}", definedIds.size()));
    if (isNew) {
        // Drawing it may add further definitions, which then stand before this one.
        const std::string definition = Element(*home, *element, entry->second);
        definitions += definition;
    }
    return entry->second;
}

std::string SvgComposer::Recolor(std::string color) const {
    // Goes from the innermost swap outwards, each working on the result of the last: white turned
    // to red by a layer can be turned to blue by its owner. Each swap is consulted once, so "a:b
    // b:a" exchanges two palettes.
    for (auto swap = swaps.rbegin(); swap != swaps.rend(); ++swap) {
        if (const auto found = swap->find(color); found != swap->end()) color = found->second;
    }
    return color;
}

SvgComposer::Swap SvgComposer::ReadSwap(const Drawing& owner, std::string_view pairs) {
    Swap swap;
    for (const std::string& pair : SplitWords(pairs)) {
        const size_t colon = pair.find(':');
        if (colon == pair.npos) throw owner.file->Error(*owner.element, "a swap is written as old:new");
        const std::vector<std::string> before = Colors(owner, pair.substr(0, colon));
        const std::vector<std::string> after = Colors(owner, pair.substr(colon + 1));
        // Palettes are paired by position, and colours beyond the shorter one stay as they are. If
        // a colour occurs twice, its last pair counts.
        for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
            swap[NormalColor(before[i])] = NormalColor(after[i]);
        }
    }
    return swap;
}

}  // namespace Inkvale
