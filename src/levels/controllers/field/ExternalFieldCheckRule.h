#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "levels/controllers/field/IFieldCheckRule.h"

namespace Inkvale {

class LevelObject;

/// For figures that may start outside the zone: matches once, when a ragdoll that was seen inside has left.
class ExternalFieldCheckRule final : public Object, public IFieldCheckRule {
public:
    explicit ExternalFieldCheckRule(IsOutOfZone isOutOfZone) : isOutOfZone(std::move(isOutOfZone)) {}

    void Initialize() override { trackingObjects.clear(); }
    void Deinitialize() override;
    bool IsMatching(LevelTarget* target) override;

private:
    void Forget(LevelObject* target);

    IsOutOfZone isOutOfZone;
    std::vector<Ref<LevelObject>> trackingObjects;
};

}  // namespace Inkvale
