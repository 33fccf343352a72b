/*
 * Keeps the player's progress in one JSON object in memory and trades it as text with a Java
 * helper class through static calls. Setters change the object and upload it only on request,
 * while getters convert what they find in it. Save, LoadGameProgress and DeleteGameProgress reach
 * the helper only after Initialize has passed with a signed-in player and both permissions are
 * there. The helper answers through the two callbacks that Initialize registers, and these update
 * isLoaded, replace the object and raise the events.
 */
#include "foundation/playgames/savedgames/SavedGamesGpgs.h"

#include <limits>

#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/native/PnAndroidJavaCallback.h"
#include "foundation/playgames/ISocialGpgs.h"

namespace Inkvale {

namespace {

std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}

// Folds a parse error into a default Json, so that the caller needs a single IsObject test for
// broken text and for valid JSON of another kind, such as "[1]".
Json ParseOrNull(const std::string& text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

SavedGamesGpgs::SavedGamesGpgs(ISocialGpgs* socialGpgs) : socialGpgs(socialGpgs) {}

bool SavedGamesGpgs::IsAuthenticated() const {
    return isInitialized && socialGpgs->HasPermission(GooglePermission::DriveAppFolder) &&
           socialGpgs->HasPermission(GooglePermission::GamesLite);
}

void SavedGamesGpgs::Initialize() {
    if (isInitialized) return;
    javaClass.CallStatic("PnSavedGamesGPGSInit");

    // Without a signed-in player this takes two passes. The first ends here with isInitialized
    // still false, and a successful answer calls Initialize again, which then gets to the end.
    // After a refusal a later call can try again.
    if (!socialGpgs->LocalUser().Authenticated()) {
        CustomDebug::Log("Try authenticate for initialize SavedGamesGpgs");
        const auto onAnswer = [this](bool isSignedIn) {
            if (isSignedIn) Initialize();
        };
        return socialGpgs->LocalUser().Authenticate({this, onAnswer});
    }

    CustomDebug::Log("SavedGamesGpgs initialized.");
    isInitialized = true;
    const Callback<bool> onSaved(this, &SavedGamesGpgs::OnGameProgressSaved);
    const Callback<std::string> onLoaded(this, &SavedGamesGpgs::OnJsonGameProgressLoaded);
    javaClass.CallStatic("PnSavedGamesGPGSSetCallbacks", {PnAndroidJavaCallback::ProxyCallback(onSaved),
                                                          PnAndroidJavaCallback::ProxyCallback(onLoaded)});
}

void SavedGamesGpgs::SetBool(const std::string& key, bool value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetFloat(const std::string& key, float value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetDouble(const std::string& key, double value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetInt(const std::string& key, int value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetDateTime(const std::string& key, DateTime value, bool shouldSaveImmediately) {
    Set(key, value.ToString(), shouldSaveImmediately);
}

void SavedGamesGpgs::SetString(const std::string& key, const std::string& value, bool shouldSaveImmediately) {
    Set(key, value, shouldSaveImmediately);
}

bool SavedGamesGpgs::GetBool(const std::string& key, bool defaultValue) const {
    // A saved flag arrives as 1 or 0, and a number counts as true unless it is 0, so 0.5 reads as
    // true. Text gives the default.
    return FindNumber(key).value_or(defaultValue) != 0;
}

float SavedGamesGpgs::GetFloat(const std::string& key, float defaultValue) const {
    return static_cast<float>(GetDouble(key, defaultValue));
}

double SavedGamesGpgs::GetDouble(const std::string& key, double defaultValue) const {
    return FindNumber(key).value_or(defaultValue);
}

int SavedGamesGpgs::GetInt(const std::string& key, int defaultValue) const {
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
    // range is tested before the cast, since casting a double that does not fit is undefined; NaN
    // fails both comparisons and so throws as well.
    const double rounded = std::nearbyint(GetDouble(key, defaultValue));
    if (rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())
        return static_cast<int>(rounded);
    throw std::range_error(fmt::format("The saved value of \"{}\" does not fit an integer", key));
}

DateTime SavedGamesGpgs::GetDateTime(const std::string& key, DateTime defaultValue) const {
    // Dates are stored as text, so a flag or a number under the key throws, while text that does
    // not parse gives the default.
    if (FindNumber(key)) throw std::invalid_argument(fmt::format("The saved value of \"{}\" is no date", key));
    return DateTime::TryParse(GetString(key)).value_or(defaultValue);
}

std::string SavedGamesGpgs::GetString(const std::string& key, const std::string& defaultValue) const {
    const Json* value = gameProgress.Find(key);
    if (value == nullptr) return defaultValue;
    if (value->IsBool()) return FlagText(value->AsBool());
    // Integers are tested ahead of other numbers so that large ones keep all their digits, which a
    // double would round above 2^53. A list or an object under the key falls through to the
    // default.
    if (value->IsInteger()) return std::to_string(value->AsInteger());
    if (value->IsNumber()) return fmt::format("{}", value->AsDouble());
    return value->IsString() ? value->AsString() : defaultValue;
}

void SavedGamesGpgs::DeleteKey(const std::string& key) {
    if (!HasKey(key)) return;
    gameProgress.Take(key);
    // When not authenticated this does nothing, and the key is then gone from memory alone.
    Save();
}

void SavedGamesGpgs::DeleteAll() {
    if (gameProgress.AsObject().empty()) return;
    gameProgress = Json::MakeObject();
    Save();
}

void SavedGamesGpgs::Save() {
    if (!IsAuthenticated()) return;
    const std::string json = gameProgress.Dump();
    CustomDebug::Log("Save GameProgress " + json);
    javaClass.CallStatic("PnSavedGamesGPGSSaveGameProgress", {json});
}

void SavedGamesGpgs::LoadGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Load GameProgress");
    javaClass.CallStatic("PnSavedGamesGPGSLoadGameProgress");
}

// Leaves gameProgress in memory as it is, so a later Save uploads it again.
void SavedGamesGpgs::DeleteGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Delete GameProgress");
    javaClass.CallStatic("PnSavedGamesGPGSDeleteGameProgress");
}

void SavedGamesGpgs::Set(const std::string& key, Json value, bool shouldSaveImmediately) {
    gameProgress[key] = std::move(value);
    if (shouldSaveImmediately) Save();
}

// Gives nothing for a missing key as well as for text, which is how the callers' value_or comes to
// their default. A flag counts as 1 or 0.
std::optional<double> SavedGamesGpgs::FindNumber(const std::string& key) const {
    const Json* value = gameProgress.Find(key);
    if (value && value->IsBool()) return value->AsBool();
    if (value && value->IsNumber()) return value->AsDouble();
    return std::nullopt;
}

void SavedGamesGpgs::OnGameProgressSaved(bool success) {
    CustomDebug::Log("Gpgs: game progress saved " + FlagText(success));
    if (!success) {
        // The cloud's copy wins over the one that it refused.
        isLoaded = false;
        // If the answer holds an object, it replaces gameProgress, and the changes that could not
        // be saved go with the old one.
        LoadGameProgress();
    }
    OnProgressSaved.Raise(success);
}

void SavedGamesGpgs::OnJsonGameProgressLoaded(const std::string& json) {
    CustomDebug::Log("Gpgs: json game progress loaded " + json);
    isLoaded = false;
    // Anything but an object leaves the progress as it is: the next save would upload the loss.
    Json loaded = ParseOrNull(json);
    const bool success = loaded.IsObject();
    if (success) gameProgress = std::move(loaded);
    // Listeners run before isLoaded is set, so IsLoaded still says false inside them; the event's
    // argument carries the outcome.
    OnProgressLoad.Raise(success);
    isLoaded = success;
}

}  // namespace Inkvale
