/*
 * Fades by writing two textures and a blend factor into a material copy that the image draws with.
 * Blending plays one tween for the factor and one for the colours, both owned by this object, so a
 * single kill stops the pair.
 */
#include "presentation/widgets/BlendTextureComponent.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Graphic.h"

namespace Inkvale {

// The image must already have a material, since it is copied here. Writes to the copy leave other
// users of the original unchanged.
BlendTextureComponent::BlendTextureComponent(Graphic& imageToBlend, FactorAnimation materialBlendAnimation)
    : savedMaterialInstance(imageToBlend.material->Copy()), materialBlendAnimation(std::move(materialBlendAnimation)) {
    imageToBlend.material = savedMaterialInstance;
}

void BlendTextureComponent::Deinitialize() {
    Tweens::Kill(this);
}

void BlendTextureComponent::SetupTextures(Sprite* first, Sprite* second) {
    SetupFirstTexture(first);
    SetupSecondTexture(second);
}

void BlendTextureComponent::SetupFirstTexture(Sprite* texture) {
    savedMaterialInstance->SetTexture("_FirstTex", texture);
}

void BlendTextureComponent::SetupSecondTexture(Sprite* texture) {
    savedMaterialInstance->SetTexture("_SecTex", texture);
}

void BlendTextureComponent::SetupGraphicsColor(ColorAnimation colorAnimation, std::vector<Ref<Graphic>> graphics) {
    colorChangeAnimation = std::move(colorAnimation);
    colorChangeGraphic = std::move(graphics);
}

float BlendTextureComponent::BlendFactor() const {
    return savedMaterialInstance->GetFloat("_Blend");
}

void BlendTextureComponent::SetBlendFactor(float value) {
    savedMaterialInstance->SetFloat("_Blend", value);
}

void BlendTextureComponent::SetGraphicsColor(Color color) {
    for (Graphic* graphic : colorChangeGraphic) {
        if (graphic != nullptr) graphic->color = color;
    }
}

void BlendTextureComponent::Blend(bool isImmediately, bool isReversed) {
    // A fade still running would go on writing over the values set below.
    Tweens::Kill(this);
    if (isImmediately) {
        // Reversed means towards the first picture: with values 0 to 1, it lands on 0, otherwise
        // on 1.
        SetBlendFactor(isReversed ? materialBlendAnimation.beginValue : materialBlendAnimation.endValue);
        SetGraphicsColor(isReversed ? colorChangeAnimation.beginValue : colorChangeAnimation.endValue);
        return;
    }
    materialBlendAnimation.Play({this, &BlendTextureComponent::SetBlendFactor}, this, nullptr, isReversed);
    // Without a colour setup the list of graphics is empty, so these steps change nothing.
    colorChangeAnimation.Play({this, &BlendTextureComponent::SetGraphicsColor}, this, nullptr, isReversed);
}

}  // namespace Inkvale
