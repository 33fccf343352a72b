#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/assets/Asset.h"
#include "engine/base/Fields.h"

namespace Inkvale {

/// Tuning of the result screen's weapon, kept beside the force meter's.
class CommonDynamicSettings final : public Asset {
public:
    void Fields(FieldVisitor& visit) override { visit("resultWeaponBounce", resultWeaponBounce); }

    VectorAnimation resultWeaponBounce;
};

}  // namespace Inkvale
