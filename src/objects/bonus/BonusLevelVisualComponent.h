#pragma once

#include "core/enums/CurrencyType.h"
#include "engine/base/OrderedMap.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class Sprite;

/// Gives a crate the sprite of the currency that it pays.
class BonusLevelVisualComponent final : public PhysicalLevelObjectComponent {
public:
    void Fields(FieldVisitor& visit) override;
    void Enable() override;
    void Disable() override {}

private:
    OrderedMap<CurrencyType, Ref<Sprite>> sprites;
};

}  // namespace Inkvale
