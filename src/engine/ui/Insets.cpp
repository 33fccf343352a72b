/*
 * Reads insets from a number or an array, and writes all four sides back.
 */
#include "engine/ui/Insets.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void FieldCodec<Insets>::Read(Insets& insets, const Json& json, FieldReader& reader) {
    const Json::Array numbers = json.IsArray() ? json.AsArray() : Json::Array(1, json);
    // The empty test comes first, as a remainder by zero is undefined.
    if (numbers.empty() || 4 % numbers.size() != 0) reader.Fail("expected 1, 2 or 4 numbers");
    // Indices wrap, so [10, 20] gives left 10, top 20, right 10, bottom 20.
    const auto side = [&](std::size_t index) { return numbers[index % numbers.size()].AsFloat(); };
    insets = {side(0), side(1), side(2), side(3)};
}

Json FieldCodec<Insets>::Write(const Insets& insets) {
    return Json::Array{insets.left, insets.top, insets.right, insets.bottom};
}

}  // namespace Inkvale
