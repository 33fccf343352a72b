#include "bake/BakeKey.h"

#include "foundation/device/HashUtilities.h"

namespace Inkvale {

BakeKey::BakeKey(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) Add(part);
}

BakeKey& BakeKey::Add(std::string_view part) {
    digest += part;
    digest = HashUtilities::Hash(digest, {}, HashAlgorithm::Sha256);
    return *this;
}

}  // namespace Inkvale
