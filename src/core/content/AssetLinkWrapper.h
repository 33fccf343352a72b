#pragma once

#include "foundation/assets/AssetLink.h"

namespace Inkvale {

/// A row of the content catalogue. In content a bare path stands for a row that is not pooled.
struct AssetLinkWrapper {
    void Fields(FieldVisitor& visit);

    AssetLink link;
    bool shouldUsePool = false;
    int preInstantiateCount = 0;
};

template <>
struct FieldCodec<AssetLinkWrapper> {
    static void Read(AssetLinkWrapper& wrapper, const Json& json, FieldReader& reader);
    static Json Write(const AssetLinkWrapper& wrapper);
};

}  // namespace Inkvale
