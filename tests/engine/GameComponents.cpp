#include <gtest/gtest.h>

#include "engine/base/Fields.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace Inkvale {

namespace {

/// The shared button and effect templates name these components of the game, which this program does not link.
class InertEffectHandler final : public Component {};

class InertUiSoundPlayer final : public Component {
    void Fields(FieldVisitor& visit) override { visit("uiType", uiType); }

    std::string uiType;
};

class GameComponents final : public testing::Environment {
    void SetUp() override {
        TypeRegistry::Add<InertEffectHandler>("EffectHandler");
        TypeRegistry::Add<InertUiSoundPlayer>("UiSoundPlayer");
    }
};

[[maybe_unused]] const auto* const environment =
    testing::AddGlobalTestEnvironment(std::make_unique<GameComponents>().release());

}  // namespace

}  // namespace Inkvale
