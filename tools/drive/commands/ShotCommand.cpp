/*
 * Draws the game into PNG files, on demand through "shot" or once for each driver frame while
 * "film" has a folder set. Both commands and the frame subscription share one photographer, whose
 * rendering context is made once and then kept.
 */
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/render/Graphics.h"
#include "engine/render/Pixels.h"
#include "foundation/program/TextureDetail.h"
#include "platform/desktop/OffscreenContext.h"

namespace Inkvale {
namespace {

struct Studio {
    Studio(int width, int height) : context(width, height) {
        graphics.SetSkippedTextureLevels(SkippedTextureLevels(height));
    }

    // Must stay declared before graphics: members are built in this order and destroyed in
    // reverse, so the context is there for the whole life of what draws in it.
    OffscreenContext context;
    Graphics graphics;
};

class Photographer final : public Object {
public:
    explicit Photographer(Driver& driver) : driver(driver) {}

    void Shoot(const std::filesystem::path& file) {
        // Starting OpenGL takes longer than most scripts do, so it waits for the first picture.
        if (!studio) studio.emplace(driver.Options().width, driver.Options().height);
        studio->graphics.DrawFrame();
        driver.stats.drawCalls = studio->graphics.DrawCalls();
        // A bare name such as a.png has no parent path, so there is no folder to create.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        studio->graphics.ReadFrame().SavePng(file);
    }

    void Driver_OnFrame() {
        // The first picture is 00001.png. The count is not reset with the folder: if one film ends
        // at 00010.png, the next begins at 00011.png.
        if (!filmFolder.empty()) Shoot(filmFolder / fmt::format("{:05}.png", ++filmedFrames));
    }

    std::filesystem::path filmFolder;

private:
    Driver& driver;
    std::optional<Studio> studio;
    int filmedFrames = 0;
};

}  // namespace

void AddShotCommand(Driver& driver) {
    const auto photographer = Make<Photographer>(driver);
    driver.OnFrame.Add(photographer.get(), &Photographer::Driver_OnFrame);
    driver.Add("shot", [photographer](Words& words) {
        photographer->Shoot(words.Name());
        return Json();
    });
    driver.Add("film", [photographer](Words& words) {
        // Without a folder name the path becomes empty, which ends the filming.
        photographer->filmFolder = words.AtEnd() ? "" : words.Name();
        return Json();
    });
}

}  // namespace Inkvale
