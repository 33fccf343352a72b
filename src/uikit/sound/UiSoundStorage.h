#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"

namespace Inkvale::UiKit {

/// A list of clips that can be found by name.
class UiSoundStorage final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;
    /// The first of that name, or null.
    AudioClip* GetSound(std::string_view name) const;

private:
    std::vector<Ref<AudioClip>> audioClips;
};

}  // namespace Inkvale::UiKit
