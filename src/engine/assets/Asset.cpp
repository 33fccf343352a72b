/*
 * Fills an asset from JSON through its fields, using the content options.
 */
#include "engine/assets/Asset.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void Asset::Read(const Json& json) {
    ReadJson(*this, json, ReadOptions::Content());
}

}  // namespace Inkvale
