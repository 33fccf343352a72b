/*
 * Reads a catalogue row from either a bare path or a full record, and writes it by the record
 * route alone.
 */
#include "core/content/AssetLinkWrapper.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void AssetLinkWrapper::Fields(FieldVisitor& visit) {
    visit("link", link);
    visit("shouldUsePool", shouldUsePool);
    visit("preInstantiateCount", preInstantiateCount);
}

void FieldCodec<AssetLinkWrapper>::Read(AssetLinkWrapper& wrapper, const Json& json, FieldReader& reader) {
    // A string fills only `link`; the pooling fields keep the values `wrapper` came with.
    if (json.IsString()) return FieldCodec<AssetLink>::Read(wrapper.link, json, reader);
    RecordCodec<AssetLinkWrapper>::Read(wrapper, json, reader);
}

Json FieldCodec<AssetLinkWrapper>::Write(const AssetLinkWrapper& wrapper) {
    return RecordCodec<AssetLinkWrapper>::Write(wrapper);
}

}  // namespace Inkvale
