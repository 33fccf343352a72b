#pragma once

#include "engine/scene/Component.h"

namespace Inkvale {

class LevelTarget;

/// Leads from a collider under the finger to its figure.
class LevelTargetLink final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    const Ref<LevelTarget>& GetLevelTarget() const { return levelTarget; }

private:
    Ref<LevelTarget> levelTarget;
};

}  // namespace Inkvale
