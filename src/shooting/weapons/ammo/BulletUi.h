#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Image;
class SceneObject;
class Sprite;

/// One icon of the ammunition row: a bullet over its empty slot.
class BulletUi {
public:
    void Fields(FieldVisitor& visit);

    void InitializeAnimation(const VectorAnimation& scaleIn, const VectorAnimation& scaleOut);
    void InitializeVisual(Sprite* enabledSprite, Sprite* disabledSprite, Color disabledColor);
    /// Shows it, full.
    void Initialize();
    void Deinitialize();
    void ChangeState(bool isEnabled);
    void Disable();
    void CompleteAnimation();
    Vector3 Position() const;

private:
    Ref<Image> enabled;
    Ref<Image> disabled;
    Ref<SceneObject> parentSceneObject;
    VectorAnimation scaleOutAnimation;
    VectorAnimation scaleInAnimation;
};

}  // namespace Inkvale
