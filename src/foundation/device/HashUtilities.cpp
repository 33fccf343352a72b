/*
 * Computes MD5, SHA-1, SHA-256 and SHA-512 digests and an HMAC over SHA-256. A message is first
 * padded to whole blocks, then each block is mixed into a running state, and the state's words are
 * written out as bytes. Digest picks the algorithm, and the public methods turn its raw bytes into
 * hexadecimal or, for the HMAC, Base64. MD5 reads and writes its words with the low byte first,
 * the SHA family with the high byte first. The arithmetic relies on unsigned words that wrap on
 * overflow.
 */
#include "foundation/device/HashUtilities.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace Inkvale {

// The digests are written out here rather than taken from a cryptography library: they serve identifiers and keys,
// and such a library, with the libraries that it loads, took some 3.5 MiB of every process's memory.
namespace {

using Byte = std::uint8_t;

/// The message with its padding: a 1 bit, zeros, and its length in bits in the last 8 or 16 bytes of a whole block.
std::vector<Byte> Padded(std::string_view message, std::size_t blockSize, bool isBigEndian) {
    // Gives 8 bytes for a block of 64 and 16 bytes for a block of 128.
    const std::size_t lengthBytes = blockSize / 8;
    std::vector<Byte> padded(message.begin(), message.end());
    // This byte is added even when the message already fills a block. With blocks of 64, a 3-byte
    // message gets 0x80, 52 zeros and 8 length bytes, 64 in all. A 55-byte message needs no zeros,
    // while one of 56 bytes no longer fits and grows to 128.
    padded.push_back(0x80);
    while ((padded.size() + lengthBytes) % blockSize != 0) padded.push_back(0);
    const std::uint64_t bits = std::uint64_t(message.size()) * 8;
    std::array<Byte, 16> length{};
    for (std::size_t i = 0; i < 8; ++i) {
        // Only the low 8 bytes are written. In a 16-byte field they land at indexes 15 down to 8,
        // and the first half stays zero. For a 3-byte message the length is 24, which goes into
        // the last byte when big-endian and the first when little-endian.
        length[isBigEndian ? lengthBytes - 1 - i : i] = Byte(bits >> (8 * i));
    }
    padded.insert(padded.end(), length.begin(), length.begin() + std::ptrdiff_t(lengthBytes));
    return padded;
}

template <class Word>
Word BigEndian(const Byte* bytes) {
    // Built by shifts, so the result depends on neither the host's byte order nor the pointer's
    // alignment. The caller must have sizeof(Word) bytes at the pointer.
    Word word = 0;
    for (std::size_t i = 0; i < sizeof(Word); ++i) word = Word(word << 8) | bytes[i];
    return word;
}

template <class Word, std::size_t Count>
std::vector<Byte> BigEndianBytes(const std::array<Word, Count>& words, std::size_t count = Count) {
    std::vector<Byte> bytes;
    // A count below the array's size cuts the digest short; it must not exceed that size.
    for (std::size_t i = 0; i < count; ++i) {
        // The test decrements after comparing, so an unsigned b runs 3, 2, 1, 0 for a 4-byte word
        // and the loop ends without using a wrapped value.
        for (std::size_t b = sizeof(Word); b-- > 0;) bytes.push_back(Byte(words[i] >> (8 * b)));
    }
    return bytes;
}

std::vector<Byte> Md5(std::string_view message) {
    static constexpr std::array<std::uint32_t, 64> Sines = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    // Four shifts for each round, used in turn. Step 21 is in round 1 and takes index 1 * 4 + 21 %
    // 4 = 5, a shift of 9.
    static constexpr std::array<int, 16> Shifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const std::vector<Byte> padded = Padded(message, 64, false);
    // Padding makes the size a multiple of 64, so the reads inside a block stay within the vector.
    for (std::size_t block = 0; block < padded.size(); block += 64) {
        std::array<std::uint32_t, 16> words{};
        for (std::size_t i = 0; i < 16; ++i) {
            for (std::size_t b = 0; b < 4; ++b) words[i] |= std::uint32_t(padded[block + 4 * i + b]) << (8 * b);
        }
        // The binding holds a copy, so state keeps the values from before this block for the
        // additions at the end.
        auto [a, b, c, d] = state;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::size_t round = i / 16;
            std::uint32_t mixed = 0;
            std::size_t word = 0;
            // Each round visits all 16 words once in its own order, since the factors 5, 3 and 7
            // are odd. Step 16 takes word (5 * 16 + 1) % 16 = 1, and step 32 takes word (3 * 32 +
            // 5) % 16 = 5.
            switch (round) {
                case 0: mixed = (b & c) | (~b & d), word = i; break;
                case 1: mixed = (d & b) | (~d & c), word = (5 * i + 1) % 16; break;
                case 2: mixed = b ^ c ^ d, word = (3 * i + 5) % 16; break;
                default: mixed = c ^ (b | ~d), word = (7 * i) % 16; break;
            }
            // Must be computed before the variables move on, because it needs the old a, b, c and
            // d.
            const std::uint32_t rotated = std::rotl(a + mixed + Sines[i] + words[word], Shifts[round * 4 + i % 4]);
            // The moves run from the far end, so each old value is read before it is overwritten;
            // the last line adds to b while it still holds its old value.
            a = d;
            d = c;
            c = b;
            b += rotated;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }
    std::vector<Byte> digest;
    for (const std::uint32_t word : state) {
        // Low byte first, unlike BigEndianBytes, which would give a different digest.
        for (std::size_t b = 0; b < 4; ++b) digest.push_back(Byte(word >> (8 * b)));
    }
    return digest;
}

std::vector<Byte> Sha1(std::string_view message) {
    std::array<std::uint32_t, 5> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    const std::vector<Byte> padded = Padded(message, 64, true);
    for (std::size_t block = 0; block < padded.size(); block += 64) {
        std::array<std::uint32_t, 80> words{};
        for (std::size_t i = 0; i < 16; ++i) words[i] = BigEndian<std::uint32_t>(&padded[block + 4 * i]);
        // Stretches the block's 16 words to 80. Starting at 16 keeps i - 16 at 0 or above, and
        // each new word uses only words already filled.
        for (std::size_t i = 16; i < 80; ++i) {
            words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
        }
        auto [a, b, c, d, e] = state;
        for (std::size_t i = 0; i < 80; ++i) {
            std::uint32_t mixed = 0, constant = 0;
            // The 80 steps fall into four groups of 20, each with its own constant; the second and
            // fourth share the same mixing.
            if (i < 20) {
                mixed = (b & c) | (~b & d), constant = 0x5a827999;
            } else if (i < 40) {
                mixed = b ^ c ^ d, constant = 0x6ed9eba1;
            } else if (i < 60) {
                mixed = (b & c) | (b & d) | (c & d), constant = 0x8f1bbcdc;
            } else {
                mixed = b ^ c ^ d, constant = 0xca62c1d6;
            }
            // Taken before the shuffle below, which overwrites e first and a last.
            const std::uint32_t next = std::rotl(a, 5) + mixed + e + constant + words[i];
            e = d;
            d = c;
            c = std::rotl(b, 30);
            b = a;
            a = next;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
    }
    // Five words of 4 bytes make a digest of 20 bytes.
    return BigEndianBytes(state);
}

/// SHA-256 and SHA-512 differ in their words, constants, rounds and shifts.
template <class Word, std::size_t Rounds>
struct Sha2 {
    // One for each round, so the array's length ties the constants to the number of rounds.
    std::array<Word, Rounds> constants;
    std::array<Word, 8> start;
    // Four groups of three. The first two serve the word expansion, where the third number is a
    // plain shift, not a rotation; the last two serve the rounds, where all three are rotations.
    // The unpacking in the call operator depends on this order.
    std::array<int, 12> shifts;
    std::size_t digestWords;

    std::vector<Byte> operator()(std::string_view message) const {
        // 64 bytes for 32-bit words and 128 for 64-bit words, which also makes Padded choose the
        // matching length field.
        constexpr std::size_t BlockSize = 16 * sizeof(Word);
        std::array<Word, 8> state = start;
        const std::vector<Byte> padded = Padded(message, BlockSize, true);
        const auto [s0a, s0b, s0c, s1a, s1b, s1c, e0a, e0b, e0c, e1a, e1b, e1c] = shifts;
        for (std::size_t block = 0; block < padded.size(); block += BlockSize) {
            std::array<Word, Rounds> words{};
            for (std::size_t i = 0; i < 16; ++i) words[i] = BigEndian<Word>(&padded[block + sizeof(Word) * i]);
            // Fills the words after the first 16 from earlier ones only, the furthest being i -
            // 16, so the loop has to run upwards.
            for (std::size_t i = 16; i < Rounds; ++i) {
                const Word low = words[i - 15], high = words[i - 2];
                const Word small0 = std::rotr(low, s0a) ^ std::rotr(low, s0b) ^ (low >> s0c);
                const Word small1 = std::rotr(high, s1a) ^ std::rotr(high, s1b) ^ (high >> s1c);
                words[i] = words[i - 16] + small0 + words[i - 7] + small1;
            }
            auto [a, b, c, d, e, f, g, h] = state;
            for (std::size_t i = 0; i < Rounds; ++i) {
                const Word sum1 = std::rotr(e, e1a) ^ std::rotr(e, e1b) ^ std::rotr(e, e1c);
                const Word choice = (e & f) ^ (~e & g);
                // Both sums use the values from before this round, so first and the sum over a are
                // complete before the shuffle starts.
                const Word first = h + sum1 + choice + constants[i] + words[i];
                const Word sum0 = std::rotr(a, e0a) ^ std::rotr(a, e0b) ^ std::rotr(a, e0c);
                const Word majority = (a & b) ^ (a & c) ^ (b & c);
                h = g;
                g = f;
                f = e;
                // Has to come before d takes the value of c, as it needs the old d.
                e = d + first;
                d = c;
                c = b;
                b = a;
                a = first + sum0 + majority;
            }
            // Gathers the eight variables into an array so that a loop can add them; their order
            // must match that of state.
            const std::array<Word, 8> worked = {a, b, c, d, e, f, g, h};
            for (std::size_t i = 0; i < 8; ++i) state[i] += worked[i];
        }
        return BigEndianBytes(state, digestWords);
    }
};

// The braces follow the fields' order: constants, start values, shifts, digest words. Eight words
// of 4 bytes give 32 bytes.
const Sha2<std::uint32_t, 64> Sha256{
    {0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
     0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
     0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
     0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
     0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
     0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
     0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
     0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2},
    {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19},
    {7, 18, 3, 17, 19, 10, 2, 13, 22, 6, 11, 25},
    8};

// The same algorithm on 64-bit words with 80 rounds; eight words of 8 bytes give 64 bytes.
const Sha2<std::uint64_t, 80> Sha512{
    {0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
     0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
     0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
     0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
     0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
     0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
     0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
     0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
     0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
     0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
     0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
     0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
     0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
     0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
     0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
     0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817},
    {0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1, 0x510e527fade682d1,
     0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179},
    {1, 8, 7, 19, 61, 6, 28, 34, 39, 14, 18, 41},
    8};

std::vector<Byte> Digest(std::string_view message, HashAlgorithm algorithm) {
    switch (algorithm) {
        case HashAlgorithm::Md5: return Md5(message);
        case HashAlgorithm::Sha1: return Sha1(message);
        case HashAlgorithm::Sha256: return Sha256(message);
        case HashAlgorithm::Sha512: return Sha512(message);
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    throw std::invalid_argument("Unknown hash algorithm");
}

// The view borrows the vector's memory, so it is valid only while that vector lives unchanged.
std::string_view AsText(const std::vector<Byte>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string Base64(const std::vector<Byte>& bytes) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Three for a full group, 1 or 2 for the last one when the length is not a multiple of 3.
        // Empty input never enters the loop and gives empty text.
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // Missing bytes count as zero, so the group is 24 bits wide in each case.
        for (std::size_t b = 0; b < 3; ++b) group = (group << 8) | (b < count ? bytes[i + b] : 0);
        // A group of n bytes yields n + 1 letters, and "=" fills the rest. The single byte 0x4d
        // gives the indexes 19 and 16, hence "TQ==". A 32-byte digest becomes 44 characters with
        // one "=" at the end.
        for (std::size_t c = 0; c < 4; ++c) text += c <= count ? Alphabet[(group >> (18 - 6 * c)) & 63] : '=';
    }
    return text;
}

}  // namespace

std::string HashUtilities::Hash(std::string_view text, std::string_view salt, HashAlgorithm algorithm) {
    std::string hexadecimal;
    for (const unsigned byte : Digest(std::string(text).append(salt), algorithm)) {
        // Two digits for each byte, with a leading zero where needed: 10 becomes "0a". The text is
        // thus twice as long as the digest.
        hexadecimal += fmt::format("{:02x}", byte);
    }
    return hexadecimal;
}

std::string HashUtilities::Hash(Bytes bytes, std::string_view salt, HashAlgorithm algorithm) {
    // A std::string converts to a string_view but not to a span of uint8_t, so this reaches the
    // text overload and does not call itself. Zero bytes survive, because the string carries its
    // length.
    return Hash(std::string(bytes.begin(), bytes.end()), salt, algorithm);
}

std::string HashUtilities::SHA256HMAC(std::string_view text, std::string_view key) {
    constexpr std::size_t BlockSize = 64;
    // A key longer than 64 bytes is replaced by its 32-byte digest; one of exactly 64 stays as it
    // is. The temporary digest behind the view lives until block has copied it.
    std::string block(key.size() > BlockSize ? AsText(Sha256(key)) : key);
    // Shorter keys are filled with zeros to a whole block, as the HMAC definition requires.
    block.resize(BlockSize, '\0');
    std::string inner = block, outer = block;
    for (char& c : inner) c = char(c ^ 0x36);
    for (char& c : outer) c = char(c ^ 0x5c);
    // The masked key comes before the text here, whereas Hash puts the salt after it.
    const std::vector<Byte> innerDigest = Sha256(inner.append(text));
    // The outer pass takes the raw 32 bytes of the inner digest, not their hexadecimal form.
    return Base64(Sha256(outer.append(AsText(innerDigest))));
}

}  // namespace Inkvale
