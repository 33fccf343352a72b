#pragma once

#include "engine/base/Object.h"
#include "foundation/contracts/ISoundManager.h"

namespace Inkvale {

struct InitQueueServiceAttribute;

/// The kit's sound service, which the kit's screens, its settings' switches and the ads find where they ask for one.
/// The kit's program has no sound categories of its own, so nothing it is asked for plays: a caller that waits for the
/// end of a playback hears of it on the next frame, as of one that ended at once.
class KitSoundService final : public Object, public ISoundManager {
public:
    static InitQueueServiceAttribute InitQueueService();

    Guid Play(std::string_view key, Callback<> finishCallback) override;
    bool Stop(Guid) override { return false; }
    bool ContainsSound(std::string_view) const override { return false; }
    void AddSound(std::string_view, AudioClip*, bool, float) override {}

    void SetIsMusicEnabled(bool) override {}
    void SetIsSoundEnabled(bool) override {}
    void SetBlocked(bool, std::string_view) override {}
};

}  // namespace Inkvale
