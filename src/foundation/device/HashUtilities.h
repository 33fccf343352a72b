/*
 * Offers stateless static hashing in which the named MD5 and SHA-1 methods only fix the algorithm
 * and pass on to Hash, for text and raw bytes alike.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Inkvale {

// A new enumerator also needs a case in Digest, which throws std::invalid_argument for a value it
// does not handle.
enum class HashAlgorithm { Md5, Sha1, Sha256, Sha512 };

/// Digests of data followed by a salt, as lower-case hexadecimal, and signatures. Texts are UTF-8.
class HashUtilities {
public:
    using Bytes = std::span<const std::uint8_t>;

    static std::string Md5Hash(std::string_view text, std::string_view salt = {}) {
        return Hash(text, salt, HashAlgorithm::Md5);
    }
    static std::string Md5Hash(Bytes bytes, std::string_view salt = {}) {
        return Hash(bytes, salt, HashAlgorithm::Md5);
    }
    static std::string Sha1Hash(std::string_view text, std::string_view salt = {}) {
        return Hash(text, salt, HashAlgorithm::Sha1);
    }
    static std::string Sha1Hash(Bytes bytes, std::string_view salt = {}) {
        return Hash(bytes, salt, HashAlgorithm::Sha1);
    }

    // The salt follows the text with no separator. The result has 32, 40, 64 or 128 digits, in the
    // enumerators' order.
    static std::string Hash(std::string_view text, std::string_view salt, HashAlgorithm algorithm);
    static std::string Hash(Bytes bytes, std::string_view salt, HashAlgorithm algorithm);

    /// As Base64.
    static std::string SHA256HMAC(std::string_view text, std::string_view key);
};

}  // namespace Inkvale
