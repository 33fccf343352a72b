/*
 * Lists the fields of a text style for reading and writing, and resolves presets from the
 * settings/TextStyles table. In content, "style" first copies a whole preset over the object, and
 * the fields after it then override single values.
 */
#include "engine/text/TextStyle.h"

#include "engine/assets/Assets.h"
#include "engine/base/Fields.h"
#include "engine/text/TextStyles.h"
#include "engine/text/font/Font.h"

namespace Inkvale {
namespace {

/// The preset is no field of its own: reading it sets all the others, so there is nothing to store or to copy.
constexpr FieldType PresetField{
    [](void* style, const Json& name, FieldReader&) {
        *static_cast<TextStyle*>(style) = TextStyle::Preset(name.AsString());
    },
    [](const void*) { return Json(); },
    [](void*, const void*, CloneMap&) {},
};

}  // namespace

const TextStyle& TextStyle::Preset(std::string_view name) {
    return Assets::Require<TextStyles>("settings/TextStyles").Get(name);
}

void TextStyle::Fields(FieldVisitor& visit) {
    // Must stay first: reading it assigns the entire style and would wipe out any field read
    // before it.
    visit.Visit("style", this, PresetField);
    visit("font", font);
    visit("fontSize", fontSize);
    visit("autoSize", autoSize);
    visit("minFontSize", minFontSize);
    visit("wrap", wrap);
    visit("alignment", alignment);
    visit("letterSpacing", letterSpacing);
    visit("lineSpacing", lineSpacing);
    visit("richText", richText);
    visit("isPreShaped", isPreShaped);
    visit("fill", fill);
    visit("fillBottom", fillBottom);
    visit("outlineWidth", outlineWidth);
    visit("outlineColor", outlineColor);
    visit("underlayOffset", underlayOffset);
    visit("underlayColor", underlayColor);
    visit("arcRadius", arcRadius);
}

// The result is capped at fontSize, so the range for shrinking is never reversed. A fontSize of 36
// gives 12 when minFontSize is unset, 20 when it is 20, and 36 when it is 50.
float TextStyle::SmallestFontSize() const {
    return std::min(minFontSize.value_or(fontSize / 3), fontSize);
}

}  // namespace Inkvale
