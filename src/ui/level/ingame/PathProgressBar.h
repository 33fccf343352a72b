/*
 * Declares a bar component that turns the used share of the path into the share that is left.
 */
#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Image;
class LevelPathController;

/// Shows how much ink is left, in levels that limit it.
class PathProgressBar final : public Component, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize() override;
    void Deinitialize() override;
    void ChangeFillProgess(float progress);

private:
    // The event carries the used share: a pathFactor of 0.25 fills the bar to 0.75.
    void PathController_OnPathChanged(float pathFactor) { ChangeFillProgess(1.0f - pathFactor); }

    Ref<SceneObject> rootBar;
    Ref<Image> fillImage;
    Ref<LevelPathController> pathController;
};

}  // namespace Inkvale
