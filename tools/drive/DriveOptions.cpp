/*
 * Turns the command line into DriveOptions. Parse walks the words with one index; a word that
 * starts with a dash goes to Apply, which picks the field and fetches a value through a callback,
 * and any other word is the script. The helpers here throw std::invalid_argument about the value,
 * and Parse puts the option in front of the message. Fields that no option sets keep the defaults
 * of the struct.
 */
#include "drive/DriveOptions.h"

#include <sstream>

#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerCurrencyData.h"
#include "drive/Words.h"

namespace Inkvale {
namespace {

constexpr int LargestSide = 8192;

// The position of the word becomes the enumerator, so the names must stand in the order of the
// enum, which must count from zero: "manual" among {"accept", "manual"} gives 1, Consent::Manual.
template <class T>
T Choose(std::string_view word, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw std::invalid_argument(fmt::format("\"{}\" is not one of its choices", word));
    return static_cast<T>(found - names.begin());
}

// Splits at the first separator only: "a=b=c" gives "a" and "b=c". The left part must not be
// empty, but the right one may be: "a=" gives "a" and an empty text.
std::pair<std::string, std::string> SplitAt(char separator, const std::string& text, std::string_view form) {
    const std::size_t at = text.find(separator);
    if (at == 0 || at == std::string::npos) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, form));
    return {text.substr(0, at), text.substr(at + 1)};
}

DateTime ParseClock(const std::string& text) {
    const std::optional<DateTime> time = DateTime::TryParse(text);
    if (!time) throw std::invalid_argument(fmt::format("\"{}\" is not a time like 2026-01-05T10:00:00Z", text));
    // A local time is converted; any other keeps its ticks and is marked as UTC, so a time without
    // a zone does not depend on the machine's.
    return time->Kind() == DateTimeKind::Local ? time->ToUniversalTime() : DateTime(time->Ticks(), DateTimeKind::Utc);
}

void AddOverride(Json& overrides, const std::string& assignment) {
    const auto [path, value] = SplitAt('=', assignment, "FIELD=VALUE");
    // Walks down the dotted path, so "a.b=1" sets b inside a. Repeated options share one object,
    // and a later one with the same path replaces the value.
    Json* field = &overrides;
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, '.');) field = &(*field)[name];
    *field = ParseValue(value);
}

/// The keys that the game reads as numbers with a fraction, and as nothing else: the balances among them.
bool IsReadAsFraction(std::string_view key) {
    const auto isBalance = [key](CurrencyType type) { return key == PlayerCurrencyData::GetSavedPrefsKey(type); };
    return std::ranges::any_of(PlayerCurrencyData::PlayerTypes, isBalance) ||
           key == PrefsKeys::Analytics::MinutesInGame || key == PrefsKeys::PlayerInfo::CurrentSkinProgess;
}

std::pair<std::string, PreferenceValue> ParsePreference(const std::string& assignment) {
    const auto [key, text] = SplitAt('=', assignment, "KEY=VALUE");
    const Json value = ParseValue(text);
    // Anything else for such a key is stored as given: the tests of spoilt saves store values of the wrong type.
    if (value.IsNumber() && IsReadAsFraction(key)) return {key, value.AsDouble()};
    if (value.IsInteger()) return {key, value.AsInteger()};
    if (value.IsNumber()) return {key, value.AsDouble()};
    // Records are stored as the text of their JSON.
    return {key, value.IsString() ? value.AsString() : text};
}

/// False for an unknown option.
bool Apply(DriveOptions& options, std::string_view name, const std::function<const std::string&()>& value) {
    // The value is a callback because calling it consumes an argument. An option without a value,
    // such as --offline, must not call it, or it would swallow the next word.
    if (name == "--save") {
        options.saveFolder = value();
    } else if (name == "--seed") {
        options.seed = ParseInteger(value(), 0, std::numeric_limits<unsigned>::max());
    } else if (name == "--clock") {
        options.clock = ParseClock(value());
    } else if (name == "--size") {
        const auto [width, height] = SplitAt('x', value(), "WIDTHxHEIGHT");
        options.width = ParseInteger(width, 1, LargestSide);
        options.height = ParseInteger(height, 1, LargestSide);
    } else if (name == "--fps") {
        // The engine would shorten a frame longer than a third of a second.
        options.framesPerSecond = ParseInteger(value(), 3, 1000);
    } else if (name == "--ads") {
        options.ads = Choose<DriveOptions::Ads>(value(), {"finish", "skip", "nofill", "fail", "manual"});
    } else if (name == "--consent") {
        options.consent = Choose<DriveOptions::Consent>(value(), {"accept", "manual"});
    } else if (name == "--offline") {
        options.isOffline = true;
    } else if (name == "--ab") {
        AddOverride(options.abOverrides, value());
    } else if (name == "--scene") {
        options.firstScene = value();
    } else if (name == "--pref") {
        options.preferences.push_back(ParsePreference(value()));
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The defaults in brackets are written by hand and repeat those of the struct, so a change to one
// needs the other. The choices listed for --ads and --consent likewise repeat the lists in Apply.
std::string_view DriveOptions::Usage() {
    return R"(Usage: inkvale-drive [options] [SCRIPT]

Plays the game without a display, from SCRIPT or standard input. docs/drive.md lists the commands.

  --save DIR          the save folder (a new temporary one)
  --seed N            the random seed (1)
  --clock TIME        the wall clock at the start (2026-01-05T10:00:00Z)
  --size WxH          the screen (540x960)
  --fps N             the simulated frame rate (60)
  --ads MODE          what ads do: finish, skip, nofill, fail or manual (finish)
  --consent MODE      who answers the first-run popup: accept or manual (accept)
  --offline           the network is reported unreachable
  --ab FIELD=VALUE    overrides a field of the A/B data
  --pref KEY=VALUE    stores a value before the start
  --scene PATH        the first scene (templates/FirstScene); the kit's is templates/uikit/flow/KitFlowScene
  --help, --version
)";
}

DriveOptions DriveOptions::Parse(std::span<const std::string> arguments) {
    DriveOptions options;
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string& word = arguments[next++];
        // Shares the index with the loop, so a value taken here is not read again as an option. It
        // takes the next word whatever it is, even one that starts with a dash.
        const auto value = [&]() -> const std::string& {
            if (next == arguments.size()) throw std::invalid_argument("it needs a value");
            return arguments[next++];
        };
        try {
            if (word.starts_with('-')) {
                // The exchange below stores the word and tests the script that was there before,
                // so a second script is what fails.
                if (!Apply(options, word, value)) throw std::invalid_argument("there is no such option");
            } else if (!std::exchange(options.script, word).empty()) {
                throw std::invalid_argument("there can be only one script");
            }
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("{}: {}; see inkvale-drive --help.", word, error.what()));
        }
    }
    return options;
}

}  // namespace Inkvale
