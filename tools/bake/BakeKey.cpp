#include "bake/BakeKey.h"

#include <openssl/sha.h>

namespace Inkvale {

BakeKey::BakeKey(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) Add(part);
}

BakeKey& BakeKey::Add(std::string_view part) {
    digest += part;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
    SHA256(reinterpret_cast<const unsigned char*>(digest.data()), digest.size(), hash.data());

    constexpr std::string_view digits = "0123456789abcdef";
    digest.clear();
    for (unsigned char byte : hash) {
        digest += digits[byte / 16];
        digest += digits[byte % 16];
    }
    return *this;
}

}  // namespace Inkvale
