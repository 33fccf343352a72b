#pragma once

#include "engine/assets/Asset.h"

namespace Inkvale {

/// One volume for all the sources that have it as their output.
class AudioMixerGroup final : public Asset {
public:
    void Fields(FieldVisitor& visit) override;

    float volume = 1;
};

}  // namespace Inkvale
