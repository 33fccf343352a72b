/*
 * Builds the preset table row by row, each starting as a copy of an earlier preset and overriding
 * some of its fields.
 */
#include "engine/text/TextStyles.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void TextStyles::Read(const Json& json) {
    for (auto [name, row] : json.AsObject()) {
        // The base is looked up among the rows read so far, so a row can only name one above it; a
        // later name throws. The first row, if it names none, starts from the defaults of
        // TextStyle.
        const Json base = row.Take("style");
        TextStyle style = !base.IsNull()    ? Get(base.AsString())
                          : presets.empty() ? TextStyle()
                                            : presets.begin()->second;
        FieldReader reader(ReadOptions::Content());
        FieldDetail::ReadAt(name, &style, FieldTypeOf<TextStyle>, row, reader);
        presets[name] = style;
    }
}

const TextStyle& TextStyles::Get(std::string_view name) const {
    if (const TextStyle* style = presets.Find(name)) return *style;
    throw ContentError(fmt::format("there is no text style \"{}\"", name));
}

}  // namespace Inkvale
