/*
 * Checks how the desktop's opener is found on the PATH and started with a target. The fixture
 * writes a small shell script under the opener's name into a scratch folder; the script records
 * its arguments in a file, which shows whether it ran and what it was given. Tests point the PATH
 * at such folders, and the fixture restores the process's PATH and current folder.
 */
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/TemporaryFolder.h"

namespace Inkvale {
namespace {

namespace fs = std::filesystem;

/// A PATH and a current folder of the test's own, put back afterwards.
class DesktopOpenerTest : public testing::Test {
protected:
    // A string cannot be made from a null pointer, so a missing PATH is saved as an empty one.
    DesktopOpenerTest() : savedPath(std::getenv("PATH") ? std::getenv("PATH") : ""), savedFolder(fs::current_path()) {}
    ~DesktopOpenerTest() override {
        setenv("PATH", savedPath.c_str(), 1);
        // The destructor's body runs before the members are destroyed, so the current folder is
        // moved back while the scratch folder object still exists.
        fs::current_path(savedFolder);
    }

    /// An opener that writes each of its arguments to a line of `arguments`.
    fs::path WriteOpener(const fs::path& folder, fs::perms permissions = fs::perms::owner_all) const {
        fs::create_directories(folder);
        const fs::path program = folder / "xdg-open";
        // The stream is a temporary and closes at the end of the statement, so the script is
        // complete before it can be started. One line per argument makes a split target visible as
        // several lines.
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >'"
                               << (scratch.Path() / "arguments").string() << "'\n";
        fs::permissions(program, permissions);
        return program;
    }

    std::string savedPath;
    fs::path savedFolder;
    TemporaryFolder scratch;
};

TEST_F(DesktopOpenerTest, IsFoundOnlyAsAnExecutableInAnAbsoluteFolderOfThePath) {
    const fs::path root = scratch.Path();
    const fs::path found = WriteOpener(root / "bin");
    WriteOpener(root / "plain", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(root / "relative");
    WriteOpener(root / "relative" / "bin");
    // The second row names a folder that was never created, and the search must go on to the next
    // entry.
    const struct {
        std::string path;
        std::optional<fs::path> expected;
    } cases[] = {
        {(root / "bin").string(), found},
        {(root / "empty").string() + ":" + (root / "bin").string(), found},
        {(root / "plain").string(), std::nullopt},
        // Relative entries, and the empty one, which means the current folder, are not searched.
        {"relative/bin::", std::nullopt},
        {"", std::nullopt},
    };
    fs::current_path(root / "relative");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        setenv("PATH", row.path.c_str(), 1);
        EXPECT_EQ(DesktopOpener::Find(), row.expected);
    }
}

TEST_F(DesktopOpenerTest, GivesTheTargetAsOneArgumentThatNoShellReads) {
    setenv("PATH", (scratch.Path() / "bin").c_str(), 1);
    WriteOpener(scratch.Path() / "bin");
    // A shell would split this name at its spaces and semicolon and expand the dollar signs and
    // backticks. A single recorded line equal to the target shows that none of this happened.
    const std::string target = (scratch.Path() / "a page; touch $HOME/x `id` $(id) & 100%.html").string();
    const std::optional<pid_t> child = DesktopOpener::Spawn(target);
    ASSERT_TRUE(child);
    int status = 0;
    // The child writes the file, so it must have ended before the file is read.
    ASSERT_EQ(waitpid(*child, &status, 0), *child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream written(scratch.Path() / "arguments");
    std::vector<std::string> arguments;
    for (std::string line; std::getline(written, line);) arguments.push_back(line);
    EXPECT_THAT(arguments, testing::ElementsAre(target));
}

TEST_F(DesktopOpenerTest, StartsNothingWithoutAnOpenerOrForATargetThatReadsAsAnOption) {
    setenv("PATH", (scratch.Path() / "bin").c_str(), 1);
    EXPECT_FALSE(DesktopOpener::Start("/some/page.html"));
    // From here on an opener can be found, so the refusals below are due to the target alone.
    WriteOpener(scratch.Path() / "bin");
    EXPECT_FALSE(DesktopOpener::Spawn("--manual"));
    EXPECT_FALSE(DesktopOpener::Spawn(""));
    // The script's redirection creates this file even when there are no arguments, so its absence
    // means the script did not run.
    EXPECT_FALSE(fs::exists(scratch.Path() / "arguments"));
}

}  // namespace
}  // namespace Inkvale
