#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/input/InputFeed.h"

namespace Inkvale {

void AddKeyboardCommands(Driver& driver) {
    // What a keyboard types into the field that has the focus; the text may stand in double quotes.
    driver.Add("type", [&driver](Words& words) {
        const std::string text = words.Word();
        words.RequireEnd();
        InputFeed::Text(text);
        driver.Wait(0.1);
        return Json();
    });
    driver.Add("key", [&driver](Words& words) {
        const std::string name = words.Word();
        words.RequireEnd();
        const std::optional<KeyCode> key = ParseEnum<KeyCode>(name);
        if (!key) throw std::invalid_argument(fmt::format("\"{}\" is no key", name));
        InputFeed::KeyDown(*key);
        driver.Wait(0.05);
        InputFeed::KeyUp(*key);
        driver.Wait(0.05);
        return Json();
    });
}

}  // namespace Inkvale
