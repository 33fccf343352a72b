#pragma once

#include "engine/scene/SceneObject.h"
#include "pets/tutorial/screens/IUiOverlayTutorialObject.h"

namespace Inkvale {

/// Lets a tutorial lift any scene object.
class UiOverlayTutorialCommonObject final : public Object, public IUiOverlayTutorialObject {
public:
    explicit UiOverlayTutorialCommonObject(SceneObject* object) : object(object) {}

    SceneObject* OverlayTutorialObject() const override { return object; }

private:
    Ref<SceneObject> object;
};

}  // namespace Inkvale
