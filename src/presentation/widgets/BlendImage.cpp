/*
 * Gives an image its cross-fade by making one blend component on demand and handing it the colours
 * and pictures. The picture overload goes through the plain one first, so the component exists
 * before its textures are set.
 */
#include "presentation/widgets/BlendImage.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void BlendImage::Fields(FieldVisitor& visit) {
    Image::Fields(visit);
    visit("colorChangeRenderers", colorChangeRenderers);
}

void BlendImage::CreateTextureComponent(const FactorAnimation& blendAnimation,
                                        const std::optional<ColorAnimation>& colorAnimation) {
    // Making the component swaps the image's material for a copy, so a repeated call must reuse
    // the one there.
    if (!blendTextureComponent) blendTextureComponent = Make<BlendTextureComponent>(*this, blendAnimation);
    if (colorAnimation) blendTextureComponent->SetupGraphicsColor(*colorAnimation, colorChangeRenderers);
}

void BlendImage::CreateTextureComponent(const FactorAnimation& blendAnimation, Sprite* first, Sprite* second,
                                        const std::optional<ColorAnimation>& colorAnimation) {
    CreateTextureComponent(blendAnimation, colorAnimation);
    blendTextureComponent->SetupTextures(first, second);
}

}  // namespace Inkvale
