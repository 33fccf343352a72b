#pragma once

#include <memory>
#include <vector>

#include "levels/model/ComponentLevelObject.h"
#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class Animator;

/// An animated hint that points at the objects it is linked to, until the player disturbs one of them.
class LinkedMarkerLevelObject final : public ComponentLevelObject {
public:
    void Fields(FieldVisitor& visit) override;

    /// It has the triggers "Show" and "Hide".
    const Ref<Animator>& MainAnimator() const { return mainAnimator; }

private:
    void InitializeComponents() override;
    void EnableComponents() override { EnableAll(components); }
    void DisableComponents() override { DisableAll(components); }

    Ref<Animator> mainAnimator;
    std::vector<std::shared_ptr<LevelObjectComponentTemplate<LinkedMarkerLevelObject>>> components;
};

}  // namespace Inkvale
