/*
 * Lets a script move time and send the game away and back. "wait" passes time through the driver,
 * "clock" and "zone" change the wall clock without running frames here, and the last two raise the
 * platform's notices.
 */
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/base/WallClock.h"
#include "platform/SystemNotices.h"

namespace Inkvale {

void AddTimeCommands(Driver& driver) {
    driver.Add("wait", [&driver](Words& words) {
        const double seconds = words.Number();
        if (seconds < 0) throw std::invalid_argument("time cannot pass backwards; `clock` sets the wall clock back");
        driver.Wait(seconds);
        return Json();
    });
    driver.Add("clock", [](Words& words) {
        // The seconds are added to the present clock, and a negative number moves it back.
        WallClock::Advance(TimeSpan::FromSeconds(words.Number()));
        return Json();
    });
    driver.Add("zone", [](Words& words) {
        // Takes hours, which may be fractions: 5.5 becomes 19800 seconds.
        WallClock::SetUtcOffset(TimeSpan::FromSeconds(words.Number() * 3600));
        return Json();
    });
    driver.Add("background", [](Words&) {
        Platform::Notices().EnterBackground();
        return Json();
    });
    driver.Add("foreground", [&driver](Words&) {
        Platform::Notices().EnterForeground();
        // The game hears of its return in its next frame.
        driver.RunFrame();
        return Json();
    });
}

}  // namespace Inkvale
