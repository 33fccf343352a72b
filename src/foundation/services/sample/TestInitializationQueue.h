#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

/// Shows how the InitializationQueue is used. It is no part of the game's start-up.
class TestInitializationQueue final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

protected:
    void Awake() override;

private:
    Ref<SceneObject> serviceCTemplate;
};

}  // namespace Inkvale
