/*
 * Turns layer names into ids and back through the one SortingLayerList, and reads and writes a
 * layer in content by name. An id is a position relative to "Default", so comparing ids compares
 * depth.
 */
#include "engine/render/SortingLayer.h"

#include "engine/base/Fields.h"
#include "engine/render/SortingLayerList.h"

namespace Inkvale {

SortingLayer SortingLayer::Named(std::string_view name) {
    if (const std::optional<SortingLayer> layer = Find(name)) return *layer;
    throw ContentError(fmt::format("unknown sorting layer \"{}\"", name));
}

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    const SortingLayerList& list = SortingLayerList::Get();
    const auto found = std::ranges::find(list.names, name);
    if (found == list.names.end()) return std::nullopt;
    // With the names Back, Default, Front, defaultIndex is 1, so Back gets -1, Default 0 and Front
    // 1.
    return SortingLayer{int(found - list.names.begin()) - list.defaultIndex};
}

bool SortingLayer::IsValid() const {
    const SortingLayerList& list = SortingLayerList::Get();
    return id >= -list.defaultIndex && id < std::ssize(list.names) - list.defaultIndex;
}

const std::string& SortingLayer::Name() const {
    const SortingLayerList& list = SortingLayerList::Get();
    // Raises std::out_of_range for an id that IsValid rejects.
    return list.names.at(id + list.defaultIndex);
}

void FieldCodec<SortingLayer>::Read(SortingLayer& layer, const Json& json, FieldReader&) {
    layer = SortingLayer::Named(json.AsString());
}

Json FieldCodec<SortingLayer>::Write(const SortingLayer& layer) {
    return layer.Name();
}

}  // namespace Inkvale
