#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"

namespace Inkvale {
class AudioClip;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// A sound that kit screens hand to the sound service, which registers it under its key on first use.
struct SoundSettings {
    void Fields(FieldVisitor& visit);
    /// Nothing without a sound manager or a clip.
    void Play() const;

    std::string soundKey;
    Ref<AudioClip> soundClip;
};

}  // namespace Inkvale::UiKit
