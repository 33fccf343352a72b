#pragma once

#include <optional>

#include "foundation/singletons/SingletonBehaviour.h"
#include "presentation/views/TransitionViewCreator.h"

namespace Inkvale {

class Camera;
class IAction;

/// Owns the camera that draws the screens, and the transition view.
class UiCamera final : public SingletonBehaviour<UiCamera> {
public:
    void Fields(FieldVisitor& visit) override;
    /// Once, at start-up, when the content catalogue exists.
    void Initialize();

    Camera* GetCamera() const { return uiCamera; }

    /// Cover the screen and uncover it; set by `Initialize`.
    std::shared_ptr<IAction> ScaleIn;
    std::shared_ptr<IAction> ScaleOut;

private:
    Ref<Camera> uiCamera;
    std::optional<TransitionViewCreator> skullCreator;
};

}  // namespace Inkvale
