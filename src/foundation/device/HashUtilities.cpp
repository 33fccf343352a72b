#include "foundation/device/HashUtilities.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace Inkvale {

namespace {

using Digest = std::array<unsigned char, EVP_MAX_MD_SIZE>;

const EVP_MD* MethodOf(HashAlgorithm algorithm) {
    switch (algorithm) {
        case HashAlgorithm::Md5: return EVP_md5();
        case HashAlgorithm::Sha1: return EVP_sha1();
        case HashAlgorithm::Sha256: return EVP_sha256();
        case HashAlgorithm::Sha512: return EVP_sha512();
    }
    throw std::invalid_argument("Unknown hash algorithm");
}

}  // namespace

std::string HashUtilities::Hash(std::string_view text, std::string_view salt, HashAlgorithm algorithm) {
    const std::string input = std::string(text).append(salt);
    Digest digest;
    unsigned size = 0;
    if (!EVP_Digest(input.data(), input.size(), digest.data(), &size, MethodOf(algorithm), nullptr)) {
        throw std::runtime_error("The digest cannot be computed");
    }
    std::string hexadecimal;
    for (const unsigned byte : std::span(digest).first(size)) hexadecimal += fmt::format("{:02x}", byte);
    return hexadecimal;
}

std::string HashUtilities::Hash(Bytes bytes, std::string_view salt, HashAlgorithm algorithm) {
    return Hash(std::string(bytes.begin(), bytes.end()), salt, algorithm);
}

std::string HashUtilities::SHA256HMAC(std::string_view text, std::string_view key) {
    Digest digest;
    unsigned size = 0;
    // To OpenSSL a null key means "the key of the last call", not an empty one.
    if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), &size)) {
        throw std::runtime_error("The signature cannot be computed");
    }
    std::array<unsigned char, std::size_t{2} * EVP_MAX_MD_SIZE> base64;
    return {base64.begin(), base64.begin() + EVP_EncodeBlock(base64.data(), digest.data(), static_cast<int>(size))};
}

}  // namespace Inkvale
