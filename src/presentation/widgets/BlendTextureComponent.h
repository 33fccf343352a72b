#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"

namespace Inkvale {

class Graphic;
class Material;
class Sprite;

/// Cross-fades an image between two pictures, and other graphics between two colours with it. The image's material
/// must have the Crossfade shader; the image gets a copy of its own.
class BlendTextureComponent final : public Object, public IInitializable, public IDeinitializable {
public:
    BlendTextureComponent(Graphic& imageToBlend, FactorAnimation materialBlendAnimation);

    /// Shows the first picture.
    void Initialize() override { SetBlendFactor(0.0f); }
    void Deinitialize() override;

    void SetupTextures(Sprite* first, Sprite* second);
    void SetupFirstTexture(Sprite* texture);
    void SetupSecondTexture(Sprite* texture);
    void SetupBlendAnimation(FactorAnimation animation) { materialBlendAnimation = std::move(animation); }
    void SetupGraphicsColor(ColorAnimation colorAnimation, std::vector<Ref<Graphic>> graphics);

    float BlendFactor() const;
    void SetBlendFactor(float value);
    void SetGraphicsColor(Color color);

    void BlendToSecond(bool isImmediately = false) { Blend(isImmediately, false); }
    void BlendToFirst(bool isImmediately = false) { Blend(isImmediately, true); }

private:
    void Blend(bool isImmediately, bool isReversed);

    std::shared_ptr<Material> savedMaterialInstance;
    FactorAnimation materialBlendAnimation;
    ColorAnimation colorChangeAnimation;
    std::vector<Ref<Graphic>> colorChangeGraphic;
};

}  // namespace Inkvale
