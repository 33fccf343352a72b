/*
 * Reads and writes a byte colour through the codec of Color, converting on the way in and out.
 */
#include "foundation/colors/Color32.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void FieldCodec<Color32>::Read(Color32& value, const Json& json, FieldReader& reader) {
    Color color = value.ToColor();
    FieldCodec<Color>::Read(color, json, reader);
    for (float* channel : {&color.r, &color.g, &color.b, &color.a}) {
        // NaN has no integer value, so it becomes 0 before From rounds it to a byte.
        if (std::isnan(*channel)) *channel = 0;
    }
    value = Color32::From(color);
}

Json FieldCodec<Color32>::Write(const Color32& value) {
    return ToJson(value.ToColor());
}

}  // namespace Inkvale
