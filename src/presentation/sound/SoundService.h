#pragma once

#include <set>

#include "engine/base/Object.h"
#include "foundation/contracts/ISoundManager.h"

namespace Inkvale {

struct InitQueueServiceAttribute;

/// Plays the sounds of the UI kit through the game's `SoundManager`, so that they obey the player's switches. Before
/// that manager exists, nothing plays.
class SoundService final : public Object, public ISoundManager {
public:
    static InitQueueServiceAttribute InitQueueService();

    Guid Play(std::string_view key, Callback<> finishCallback) override;
    bool Stop(Guid playback) override;
    bool ContainsSound(std::string_view key) const override;
    void AddSound(std::string_view key, AudioClip* clip, bool replaceIfExists, float limiter) override;

    void SetIsMusicEnabled(bool value) override { isMusicEnabled = value; }
    void SetIsSoundEnabled(bool value) override { isSoundEnabled = value; }
    void SetBlocked(bool isBlocked, std::string_view reason) override;

private:
    Guid Start(std::string_view key) const;

    std::set<std::string> blockReasons;
    bool isMusicEnabled = true;
    bool isSoundEnabled = true;
};

}  // namespace Inkvale
