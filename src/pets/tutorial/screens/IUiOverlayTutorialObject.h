#pragma once

namespace Inkvale {

class SceneObject;

/// Something that a tutorial lifts above its fade.
class IUiOverlayTutorialObject {
public:
    virtual ~IUiOverlayTutorialObject() = default;

    virtual SceneObject* OverlayTutorialObject() const = 0;
};

}  // namespace Inkvale
