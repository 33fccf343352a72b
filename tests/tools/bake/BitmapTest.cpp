/*
 * Sends bitmaps through the PNG encoder and back: each is encoded in memory, decoded by stb_image
 * and compared with the original byte for byte. Decoding with a separate library means that a
 * mistake in the encoder cannot be cancelled out by the same mistake in a matching reader.
 */
#include <cstring>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "bake/art/Bitmap.h"

namespace Inkvale {
namespace {

// Every row filter is chosen somewhere in this picture: flat runs, ramps both ways, noise and transparent gaps.
Bitmap MixedPicture() {
    Bitmap bitmap({37, 23});
    uint32_t noise = 12345;
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // The seed is fixed and unsigned arithmetic wraps, so each run draws the same picture
            // and a failure can be repeated.
            noise = noise * 1103515245 + 12345;
            const auto n = uint8_t(noise >> 24);
            Bitmap::Texel& texel = bitmap.At(x, y);
            if (y < 5)
                texel = {200, 30, 60, 255};
            else if (y < 10)
                texel = {uint8_t(x * 7), uint8_t(y * 11), uint8_t(255 - x * 5), uint8_t(128 + x)};
            else if (y < 16)
                texel = {n, uint8_t(n / 2), uint8_t(255 - n), n};
            else if (x % 3 != 0)
                texel = {uint8_t(x + y), uint8_t(x * y), 9, uint8_t(x * 6)};
        }
    }
    return bitmap;
}

TEST(BitmapTest, APngDecodesToTheSameTexels) {
    for (const Bitmap& bitmap : {MixedPicture(), Bitmap({1, 1}), Bitmap({300, 2})}) {
        const std::string png = bitmap.EncodePng();
        int width = 0, height = 0, channels = 0;
        stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &width,
                                                 &height, &channels, 4);
        ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
        EXPECT_EQ(glm::ivec2(width, height), bitmap.size);
        // The 4 passed to the loader shapes only its output; this count is the file's own, so it
        // shows that the PNG itself stores alpha.
        EXPECT_EQ(channels, 4);
        EXPECT_EQ(0, std::memcmp(decoded, bitmap.texels.data(), bitmap.texels.size() * 4));
        stbi_image_free(decoded);
    }
}

}  // namespace
}  // namespace Inkvale
