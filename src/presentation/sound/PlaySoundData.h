#pragma once

#include "engine/base/Guid.h"
#include "presentation/sound/MusicCategory.h"

namespace Inkvale {

/// For callers that remember a playback.
struct PlaySoundData {
    Guid soudGuid;
    MusicCategory soundCategory = MusicCategory::None;
    float initialVolume = 0.0f;
};

}  // namespace Inkvale
