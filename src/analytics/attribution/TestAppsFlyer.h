#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// A developer's panel of buttons for the attribution SDK.
class TestAppsFlyer final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGui();
};

}  // namespace Inkvale
