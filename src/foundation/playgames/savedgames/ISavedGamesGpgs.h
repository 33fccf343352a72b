#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// A key-value progress, held in memory and saved whole to the player's cloud save.
class ISavedGamesGpgs {
public:
    virtual ~ISavedGamesGpgs() = default;

    /// Both say whether it succeeded, on a thread of the native side.
    Event<bool> OnProgressLoad;
    Event<bool> OnProgressSaved;

    virtual bool IsAuthenticated() const = 0;
    virtual bool IsLoaded() const = 0;
    /// Signs the player in first, if need be.
    virtual void Initialize() = 0;

    virtual void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) = 0;
    virtual void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) = 0;
    virtual void SetInt(const std::string& key, int value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDateTime(const std::string& key, DateTime value, bool shouldSaveImmediately = false) = 0;
    virtual void SetString(const std::string& key, const std::string& value, bool shouldSaveImmediately = false) = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue = 0) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual DateTime GetDateTime(const std::string& key, DateTime defaultValue = {}) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    /// Both save, if they removed anything.
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    /// These do nothing unless IsAuthenticated.
    virtual void Save() = 0;
    virtual void LoadGameProgress() = 0;
    virtual void DeleteGameProgress() = 0;
};

}  // namespace Inkvale
