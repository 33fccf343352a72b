#pragma once

#include "levels/controllers/field/IFieldCheckRule.h"

namespace Inkvale {

/// Matches a ragdoll for as long as it is outside the zone; never a standing figure.
class CommonFieldCheckRule final : public IFieldCheckRule {
public:
    explicit CommonFieldCheckRule(IsOutOfZone isOutOfZone) : isOutOfZone(std::move(isOutOfZone)) {}

    void Initialize() override {}
    void Deinitialize() override {}
    bool IsMatching(LevelTarget* target) override;

private:
    IsOutOfZone isOutOfZone;
};

}  // namespace Inkvale
