/*
 * Checks which save folder is chosen for given environment variables, both for the game's defaults
 * and for a caller that passes its own variable and folder name. The environment belongs to the
 * whole process, so each case sets or removes all four variables before asking.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/desktop/DesktopFolders.h"

namespace Inkvale {
namespace {

namespace fs = std::filesystem;

// Null removes the variable, while an empty string leaves it set but empty; the cases need both.
void Set(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

TEST(DesktopFolders, TheSaveFolderIsTheOwnVariablesElseTheDataFoldersElseUnderHome) {
    struct Case {
        const char* own;
        const char* kitsOwn;
        const char* data;
        const char* home;
        fs::path game;
        fs::path kit;
    };
    // In the first row the game gets /own unchanged, while the kit has no variable of its own and
    // gets its folder name added to /data.
    const Case cases[] = {
        {"/own", nullptr, "/data", "/home/p", "/own", "/data/inkvale-kit"},
        {nullptr, "/kit", "/data", "/home/p", "/data/inkvale", "/kit"},
        // An empty variable counts as none.
        {"", "", "", "/home/p", "/home/p/.local/share/inkvale", "/home/p/.local/share/inkvale-kit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game.string() + " " + c.kit.string());
        Set("INKVALE_SAVE_DIR", c.own);
        Set("INKVALE_KIT_SAVE_DIR", c.kitsOwn);
        Set("XDG_DATA_HOME", c.data);
        Set("HOME", c.home);
        EXPECT_EQ(DesktopFolders::UserSaves(), c.game);
        EXPECT_EQ(DesktopFolders::UserSaves("INKVALE_KIT_SAVE_DIR", "inkvale-kit"), c.kit);
    }
}

TEST(DesktopFolders, WithoutAHomeTheSentenceNamesTheVariableToSet) {
    for (const char* variable : {"INKVALE_SAVE_DIR", "INKVALE_KIT_SAVE_DIR", "XDG_DATA_HOME", "HOME"}) {
        unsetenv(variable);
    }
    try {
        DesktopFolders::UserSaves("INKVALE_KIT_SAVE_DIR", "inkvale-kit");
        // Reached only if nothing was thrown, which fails the test.
        ADD_FAILURE() << "a folder was found without a home";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("set INKVALE_KIT_SAVE_DIR to a folder"));
    }
}

}  // namespace
}  // namespace Inkvale
