#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/render/Graphics.h"
#include "engine/render/Pixels.h"
#include "platform/desktop/OffscreenContext.h"

namespace Inkvale {
namespace {

struct Studio {
    Studio(int width, int height) : context(width, height) {}

    OffscreenContext context;
    Graphics graphics;
};

}  // namespace

void AddShotCommand(Driver& driver) {
    driver.Add("shot", [&driver, studio = std::shared_ptr<Studio>()](Words& words) mutable {
        const std::filesystem::path file = words.Name();
        // Starting OpenGL takes longer than most scripts do, so it waits for the first picture.
        if (!studio) studio = std::make_shared<Studio>(driver.Options().width, driver.Options().height);
        studio->graphics.DrawFrame();
        driver.stats.drawCalls = studio->graphics.DrawCalls();
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        studio->graphics.ReadFrame().SavePng(file);
        return Json();
    });
}

}  // namespace Inkvale
