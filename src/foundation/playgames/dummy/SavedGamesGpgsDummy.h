/*
 * Answers each saved-games call with a constant or with nothing at all, and holds no state, so the
 * order of calls makes no difference.
 */
#pragma once

#include "foundation/playgames/savedgames/ISavedGamesGpgs.h"

namespace Inkvale {

/// Saved games in a build without Play Games. Nothing is kept, and every value reads as zero whatever the default.
class SavedGamesGpgsDummy final : public Object, public ISavedGamesGpgs {
public:
    bool IsAuthenticated() const override { return false; }
    // Stays false even after Initialize or LoadGameProgress, so a loop that waits for it would
    // never end.
    bool IsLoaded() const override { return false; }
    void Initialize() override {}

    void SetBool(const std::string&, bool, bool) override {}
    void SetFloat(const std::string&, float, bool) override {}
    void SetDouble(const std::string&, double, bool) override {}
    void SetInt(const std::string&, int, bool) override {}
    void SetDateTime(const std::string&, DateTime, bool) override {}
    void SetString(const std::string&, const std::string&, bool) override {}

    // Empty braces build the zero value of the return type, such as false, 0 or an empty string.
    // GetInt with a default of 5 gives 0, even after a SetInt of 7.
    bool GetBool(const std::string&, bool) const override { return {}; }
    float GetFloat(const std::string&, float) const override { return {}; }
    double GetDouble(const std::string&, double) const override { return {}; }
    int GetInt(const std::string&, int) const override { return {}; }
    DateTime GetDateTime(const std::string&, DateTime) const override { return {}; }
    std::string GetString(const std::string&, const std::string&) const override { return {}; }

    // Agrees with the getters: no key exists, not even one that was just set.
    bool HasKey(const std::string&) const override { return false; }
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}

    void Save() override {}
    void LoadGameProgress() override {}
    void DeleteGameProgress() override {}
};

}  // namespace Inkvale
