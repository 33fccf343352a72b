/*
 * Checks that ReadFileBytes gives a file's bytes unchanged, and no value rather than an empty
 * string where there is no file to read.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/FileBytes.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale {
namespace {

TEST(FileBytesTest, GivesEveryByteAndTellsAnEmptyFileFromNone) {
    const TemporaryFolder folder;
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string bytes("a\0b\r\n\xff", 6);
    std::ofstream(folder.Path() / "binary", std::ios::binary) << bytes;
    std::ofstream(folder.Path() / "empty", std::ios::binary).flush();

    EXPECT_EQ(ReadFileBytes(folder.Path() / "binary"), bytes);
    EXPECT_EQ(ReadFileBytes(folder.Path() / "empty"), "");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "absent"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(folder.Path()), std::nullopt) << "a folder is not a file";
}

}  // namespace
}  // namespace Inkvale
