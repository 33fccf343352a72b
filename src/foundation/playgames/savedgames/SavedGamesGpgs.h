/*
 * Declares the saved-games object, whose state is one JSON object and two flags. Setters and
 * getters touch only the copy in memory unless an immediate save is asked for; calls to the helper
 * go out through javaClass and come back to the two private On methods.
 */
#pragma once

#include <optional>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "foundation/playgames/savedgames/ISavedGamesGpgs.h"
#include "platform/bridge/NativeClass.h"

namespace Inkvale {

class ISocialGpgs;

/// Saved games through the helper library, as one JSON object. Flags and numbers read as each other and as text; a
/// text reads only as a text or a date.
class SavedGamesGpgs final : public Object, public ISavedGamesGpgs {
public:
    explicit SavedGamesGpgs(ISocialGpgs* socialGpgs);

    bool IsAuthenticated() const override;
    bool IsLoaded() const override { return isLoaded; }
    void Initialize() override;

    void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) override;
    void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) override;
    void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) override;
    void SetInt(const std::string& key, int value, bool shouldSaveImmediately = false) override;
    void SetDateTime(const std::string& key, DateTime value, bool shouldSaveImmediately = false) override;
    void SetString(const std::string& key, const std::string& value, bool shouldSaveImmediately = false) override;

    bool GetBool(const std::string& key, bool defaultValue = false) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    double GetDouble(const std::string& key, double defaultValue = 0) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    DateTime GetDateTime(const std::string& key, DateTime defaultValue = {}) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;

    // Also true for a value that no getter can convert, such as a list, for which GetString still
    // gives its default.
    bool HasKey(const std::string& key) const override { return gameProgress.Find(key) != nullptr; }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    void Save() override;
    void LoadGameProgress() override;
    void DeleteGameProgress() override;

private:
    void Set(const std::string& key, Json value, bool shouldSaveImmediately);
    std::optional<double> FindNumber(const std::string& key) const;

    // Initialize registers both with the helper. They raise the public events directly, so
    // listeners run on the same native thread as these do.
    void OnGameProgressSaved(bool success);
    void OnJsonGameProgressLoaded(const std::string& json);

    Ref<ISocialGpgs> socialGpgs;
    NativeClass javaClass{"com.pennon.PnSocialGPGS.PnSavedGamesGPGS"};
    // Stays a JSON object throughout: it starts as one, DeleteAll puts in a fresh one, and a load
    // replaces it only with another. Set and DeleteAll rely on that.
    Json gameProgress = Json::MakeObject();
    // Set once and not cleared again; IsAuthenticated asks for the permissions anew each time.
    bool isInitialized = false;
    // True after a load that gave an object, until a save fails or the next load answer arrives.
    bool isLoaded = false;
};

}  // namespace Inkvale
