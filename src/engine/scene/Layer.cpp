/*
 * Translates between layer names in content and the indices and bits used at run time, with the
 * loaded `LayerList` as the only table. An unknown name throws wherever it is read.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Json.h"
#include "engine/scene/LayerList.h"

namespace Inkvale {

Layer Layer::Named(std::string_view name) {
    const std::vector<std::string>& names = LayerList::Get().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw ContentError(fmt::format("unknown layer \"{}\"", name));
    // The position in the list is the index: with "Default" and "Water", "Water" is 1.
    return {static_cast<int>(found - names.begin())};
}

const std::string& Layer::Name() const {
    // Throws `std::out_of_range` for an index without a name.
    return LayerList::Get().names.at(index);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Layers 0 and 2 give 1 | 4 = 5; a repeated name changes nothing.
    for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
    return mask;
}

void FieldCodec<Layer>::Read(Layer& layer, const Json& json, FieldReader&) {
    layer = Layer::Named(json.AsString());
}

Json FieldCodec<Layer>::Write(const Layer& layer) {
    return layer.Name();
}

void FieldCodec<LayerMask>::Read(LayerMask& mask, const Json& json, FieldReader&) {
    // Sets all 32 bits, including those without a name.
    mask = json == "all" ? LayerMask::All() : LayerMask();
    if (json == "all") return;
    for (const Json& name : json.AsArray()) mask = mask | LayerMask::Of(Layer::Named(name.AsString()));
}

Json FieldCodec<LayerMask>::Write(const LayerMask& mask) {
    Json json = Json::MakeArray();
    // Bits without a name are left out, and a full mask is written as the list of all names.
    for (const std::string& name : LayerList::Get().names) {
        if (mask.Contains(Layer::Named(name))) json.Push(name);
    }
    return json;
}

}  // namespace Inkvale
