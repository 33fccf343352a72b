/*
 * Turns XML text into a tree of elements with GLib's event parser. The three callbacks share one
 * vector that serves as the stack of open elements: a start tag pushes, text goes to the top, and
 * an end tag moves the top into the children of the element below it. Parse seeds that stack with
 * a nameless element, which ends up holding the root.
 */
#include "bake/art/SvgElement.h"

#include <glib.h>

#include "bake/BakeError.h"

namespace Inkvale {
namespace {

using OpenElements = std::vector<SvgElement>;

void Open(GMarkupParseContext* parser, const char* name, const char** keys, const char** values, void* open, GError**) {
    SvgElement& element = static_cast<OpenElements*>(open)->emplace_back();
    element.name = name;
    // The two arrays run in parallel, and a null key ends them.
    for (; *keys; ++keys, ++values) element.attributes.emplace(*keys, *values);
    int column = 0;
    g_markup_parse_context_get_position(parser, &element.line, &column);
    // The parser has already stepped over a line break that follows the tag.
    if (column == 1) --element.line;
}

void Close(GMarkupParseContext*, const char*, void* data, GError**) {
    OpenElements& open = *static_cast<OpenElements*>(data);
    // The seed from Parse lies under the root, so there is a second-to-last element even when the
    // root itself closes.
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void AddText(GMarkupParseContext*, const char* text, gsize length, void* open, GError**) {
    // Text on both sides of a child is joined: "a<b/>c" leaves "ac".
    static_cast<OpenElements*>(open)->back().text.append(text, length);
}

}  // namespace

SvgElement SvgElement::Parse(std::string_view file, std::string_view xml) {
    OpenElements open(1);
    const GMarkupParser handlers{Open, Close, AddText};
    g_autoptr(GMarkupParseContext) parser =
        g_markup_parse_context_new(&handlers, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr);
    g_autoptr(GError) error = nullptr;
    if (!g_markup_parse_context_parse(parser, xml.data(), std::ssize(xml), &error) ||
        !g_markup_parse_context_end_parse(parser, &error)) {
        throw BakeError(file, "", error->message);
    }
    std::vector<SvgElement>& roots = open.front().children;
    if (roots.size() != 1 || roots.front().name != "svg") throw BakeError(file, "line 1", "expected one <svg> element");
    return std::move(roots.front());
}

std::string_view SvgElement::Attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    // The view points into the map, so it must not outlive the element or a change to that
    // attribute.
    return found == attributes.end() ? std::string_view() : found->second;
}

std::vector<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view separators = " ,\t\r\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // At the last word `end` is npos: substr then stops at the end of the text, and the next
        // search also gives npos, which ends the loop.
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

}  // namespace Inkvale
