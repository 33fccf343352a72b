/*
 * Checks reading, halving and writing of PNG files by passing real files through a temporary
 * folder. Hand-made bytes cover the palette, 16-bit and interlaced kinds, while pictures saved by
 * Pixels itself serve the tests of halving, damage and banded reading. The optional second
 * argument of LoadPng is the number of halvings asked for, and the banded reader must agree with
 * it pixel for pixel.
 */
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/Pixels.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale {
namespace {

using Pixel = Pixels::Pixel;
using namespace std::literals;

// Kinds of PNG that our own writer never makes, made by hand.
// 2 x 2, a palette of red, blue and green in which blue is transparent: rows 0 1 and 2 0.
constexpr std::string_view PalettePng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
    "\x08\x03\x00\x00\x00\x45\x68\xfd\x16\x00\x00\x00\x09\x50\x4c\x54\x45\xff\x00\x00\x00\x00\xff\x00"
    "\xff\x00\x87\x0d\x1e\x08\x00\x00\x00\x02\x74\x52\x4e\x53\xff\x00\xe5\xb7\x30\x4a\x00\x00\x00\x0e"
    "\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x64\x60\x62\x00\x00\x00\x0e\x00\x04\xc6\x88\x7c\xf8\x00\x00"
    "\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
// 2 x 1, 16 bits a channel: 1234 abcd ffff, 0001 8000 7fff.
constexpr std::string_view DeepPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x10\x02\x00\x00\x00\x2b\xd0\x34\x9e\x00\x00\x00\x15\x49\x44\x41\x54\x78\x9c\x63\x10\x32\x59\x7d"
    "\xf6\xff\x7f\x06\xc6\x06\x86\xfa\xff\x00\x23\xf7\x05\xbc\x9c\x32\x2f\xbd\x00\x00\x00\x00\x49\x45"
    "\x4e\x44\xae\x42\x60\x82"sv;
// 4 x 4, grey, interlaced: 0, 16, 32 ... 240 from the top left, row by row.
constexpr std::string_view InterlacedGreyPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x04"
    "\x08\x00\x00\x00\x01\xfb\x9d\xf1\x34\x00\x00\x00\x20\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x50\x60"
    "\x68\x58\xc0\x20\x60\xc0\x30\x61\x03\x83\x43\x40\x42\x01\xc3\x81\x0b\x0f\x3e\x00\x00\x3a\x37\x07"
    "\x81\x64\x92\x39\x57\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

class PixelsTest : public testing::Test {
protected:
    // Binary mode matters because the PNG bytes contain line feeds, which a text stream may
    // translate on some platforms. The stream is a temporary, so it is flushed and closed before
    // the path is returned and the file can be read at once.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = folder.Path() / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return file;
    }

    std::filesystem::path Save(std::string_view name, const Pixels& pixels) const {
        const std::filesystem::path file = folder.Path() / name;
        pixels.SavePng(file);
        return file;
    }

    TemporaryFolder folder;
};

TEST_F(PixelsTest, EveryKindOfPngIsReadAsRgba) {
    std::vector<Pixel> greys;
    for (int i = 0; i < 16; ++i) greys.emplace_back(glm::u8vec3(16 * i), 255);
    // The transparent palette entry must keep its blue: a reader that cleared or premultiplied
    // colour under zero alpha would give 0, 0, 0, 0 and fail.
    const Pixel red(255, 0, 0, 255), clearBlue(0, 0, 255, 0), green(0, 255, 0, 255);
    // A 16-bit channel is expected as its high byte, so 0x1234 becomes 0x12 and 0x7fff becomes
    // 0x7f. Pictures without alpha come back opaque.
    const struct {
        std::string_view name, bytes;
        Pixels expected;
    } cases[] = {
        {"palette.png", PalettePng, {2, 2, {red, clearBlue, green, red}}},
        {"deep.png", DeepPng, {2, 1, {Pixel(0x12, 0xab, 0xff, 255), Pixel(0x00, 0x80, 0x7f, 255)}}},
        {"interlaced.png", InterlacedGreyPng, {4, 4, greys}},
    };
    for (const auto& [name, bytes, expected] : cases) {
        const Pixels read = Pixels::LoadPng(Write(name, bytes));
        EXPECT_EQ(read.width, expected.width) << name;
        EXPECT_EQ(read.height, expected.height) << name;
        EXPECT_EQ(read.data, expected.data) << name;
    }
}

TEST_F(PixelsTest, HalvingTakesTheRoundedMeanOfEachSquareOfFour) {
    const Pixel black(0), white(255), grey(10, 20, 30, 40), lighter(11, 21, 31, 41);
    const Pixels half =
        Pixels::LoadPng(Save("a.png", {4, 2, {black, white, grey, grey, white, black, grey, lighter}}), 1);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // The left square holds two black and two white pixels: 510 / 4 = 127.5, which rounds up to
    // 128. Alpha is averaged like the colours.
    EXPECT_EQ(half.At(0, 0), Pixel(128));
    // Three greys and one pixel brighter by 1 give 41 / 4 = 10.25 in red, which rounds back down
    // to 10.
    EXPECT_EQ(half.At(1, 0), grey);

    // Each halving rounds: the squares of the interlaced grey are 40, 72, 168 and 200, and their mean 120.
    const Pixels quarter = Pixels::LoadPng(Write("grey.png", InterlacedGreyPng), 2);
    ASSERT_EQ(quarter.data.size(), 1u);
    EXPECT_EQ(quarter.At(0, 0), Pixel(120, 120, 120, 255));
}

TEST_F(PixelsTest, HalvingStopsBeforeASideWouldBeOdd) {
    const std::filesystem::path file = Save("six.png", {12, 4, std::vector<Pixel>(48, Pixel(7))});
    // The sides go from 12 x 4 to 6 x 2 to 3 x 1, where both are odd, so asking for 5 halvings
    // still gives 2.
    const struct {
        int asked, halvings, width, height;
    } cases[] = {{0, 0, 12, 4}, {1, 1, 6, 2}, {2, 2, 3, 1}, {5, 2, 3, 1}};
    for (const auto& [asked, halvings, width, height] : cases) {
        // The count worked out from the size alone has to match what loading really does, as the
        // sizes below confirm.
        EXPECT_EQ(Pixels::Halvings(12, 4, asked), halvings) << asked;
        const Pixels read = Pixels::LoadPng(file, asked);
        EXPECT_EQ(read.width, width) << asked;
        EXPECT_EQ(read.height, height) << asked;
        EXPECT_EQ(read.data, std::vector<Pixel>(size_t(width) * height, Pixel(7))) << asked;
    }
}

TEST_F(PixelsTest, AFileThatIsNoWholePngRaisesWithItsName) {
    const std::string whole = [&] {
        std::ifstream file(Save("whole.png", {64, 64, std::vector<Pixel>(4096, Pixel(1, 2, 3, 4))}), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    std::string damaged = whole;
    // An exclusive or with a nonzero value changes the byte whatever it was, so this copy keeps
    // its length but surely differs from the whole file.
    damaged[damaged.size() / 2] ^= 0x55;
    for (const std::filesystem::path& file :
         {folder.Path() / "missing.png", Write("text.png", "not a picture"),
          Write("cut.png", whole.substr(0, whole.size() / 2)), Write("damaged.png", damaged)}) {
        try {
            Pixels::LoadPng(file, 1);
            // Reached only when loading did not throw. It records a failure without leaving the
            // loop, so the remaining files are still tried.
            ADD_FAILURE() << file << " was read";
        } catch (const std::runtime_error& error) {
            // The message must contain the full path, so that whoever sees the error can tell
            // which file it was.
            EXPECT_NE(std::string_view(error.what()).find(file.string()), std::string_view::npos) << error.what();
        }
    }
    // The undamaged bytes still load with the same halving, which shows that the errors above came
    // from the damage. The 64 x 64 picture becomes 32 x 32, so 31, 31 is its last pixel.
    EXPECT_EQ(Pixels::LoadPng(Write("again.png", whole), 1).At(31, 31), Pixel(1, 2, 3, 4));
}

TEST_F(PixelsTest, BandsComeFromTheTopAfterTheSizeAndMakeUpTheHalvedPicture) {
    // 8 x 10 rows, each row's pixels the row's number, halved to 4 x 5.
    Pixels rows{8, 10, {}};
    // Row y holds 10 * y in all four channels. Halved row n is then the mean of 20n and 20n + 10,
    // or 20n + 5, so all five rows differ and a misplaced band would show.
    for (int y = 0; y < 10; ++y) rows.data.insert(rows.data.end(), 8, Pixel(uint8_t(10 * y)));
    const std::filesystem::path file = Save("rows.png", rows);
    const Pixels whole = Pixels::LoadPng(file, 1);
    // Band heights and tops count halved rows, not rows of the file. Five rows in bands of 2 give
    // 2, 2 and a last band of 1, and a limit of 64 gives a single band of 5.
    const struct {
        int bandRows;
        std::vector<int> tops, heights;
    } cases[] = {{1, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}}, {2, {0, 2, 4}, {2, 2, 1}}, {64, {0}, {5}}};
    for (const auto& [bandRows, tops, heights] : cases) {
        // Both callbacks log to one list, so comparing it also proves that the size comes once and
        // before the first band.
        std::vector<std::string> calls;
        Pixels joined{0, 0, {}};
        Pixels::ReadPngBands(
            file, 1, bandRows,
            [&](int width, int height) {
                calls.push_back(fmt::format("size {} {}", width, height));
                joined = {width, height, {}};
            },
            [&](int top, const Pixels& band) {
                calls.push_back(fmt::format("band {} {}", top, band.height));
                EXPECT_EQ(band.width, 4);
                EXPECT_EQ(band.data.size(), size_t(band.width) * band.height);
                // Appending is enough to rebuild the picture because bands arrive from the top
                // without gaps or overlaps.
                joined.data.insert(joined.data.end(), band.data.begin(), band.data.end());
            });
        std::vector<std::string> expected{"size 4 5"};
        for (size_t i = 0; i < tops.size(); ++i) expected.push_back(fmt::format("band {} {}", tops[i], heights[i]));
        EXPECT_EQ(calls, expected) << bandRows;
        EXPECT_EQ(joined.data, whole.data) << bandRows;
    }
    EXPECT_EQ(whole.At(0, 1), Pixel(25));
}

}  // namespace
}  // namespace Inkvale
