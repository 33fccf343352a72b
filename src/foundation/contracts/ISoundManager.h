#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Guid.h"

namespace Inkvale {

class AudioClip;

/// Sound for the UI kit and the ads, which know nothing of the game's sound module. A playback is known by its GUID,
/// which is empty when nothing plays.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    /// Calls back when the playback has ended, or soon if there was none.
    virtual Guid Play(std::string_view key, Callback<> finishCallback = nullptr) = 0;
    /// False for a playback that has ended already.
    virtual bool Stop(Guid playback) = 0;
    virtual bool ContainsSound(std::string_view key) const = 0;
    /// `limiter` is the least time between two plays, in seconds; below 0 there is none.
    virtual void AddSound(std::string_view key, AudioClip* clip, bool replaceIfExists = false,
                          float limiter = -1.0f) = 0;
    Guid AddSoundAndPlay(std::string_view key, AudioClip* clip, Callback<> finishCallback = nullptr) {
        AddSound(key, clip);
        return Play(key, std::move(finishCallback));
    }

    /// These act only on what is started through this service.
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    /// Nothing starts while any reason blocks it.
    virtual void SetBlocked(bool isBlocked, std::string_view reason) = 0;
};

}  // namespace Inkvale
