#pragma once

#include <string>

#include "engine/base/Event.h"

namespace Inkvale {

/// The switches and counters that the UI kit and the ads read. They are not the game's own settings or currencies.
class IStatisticsManager {
public:
    virtual ~IStatisticsManager() = default;

    virtual bool IsVibrationEnabled() const = 0;
    virtual void SetVibrationEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool value) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool value) = 0;
    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int value) = 0;
    virtual int CurrentKeysCount() const = 0;
    virtual void SetCurrentKeysCount(int value) = 0;
    virtual int CurrentStarsCount() const = 0;
    virtual void SetCurrentStarsCount(int value) = 0;
    virtual int SoftCurrency() const = 0;
    virtual void SetSoftCurrency(int value) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetCountryCode(std::string_view value) = 0;
    virtual bool IsLocatedInChina() const = 0;

    Event<int> OnCurrentLevelChanged;
};

}  // namespace Inkvale
