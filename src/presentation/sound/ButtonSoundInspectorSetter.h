#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Gives every button below it the same click sound.
class ButtonSoundInspectorSetter final : public Component {
public:
    void Fields(FieldVisitor& visit) override;
    void SetupSoundKey();

    std::string key;
};

}  // namespace Inkvale
