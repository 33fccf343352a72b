#pragma once

#include "engine/ui/graphics/Image.h"
#include "presentation/widgets/BlendTextureComponent.h"

namespace Inkvale {

/// An image that cross-fades between two pictures. Give it the material "materials/Crossfade".
class BlendImage final : public Image {
public:
    void Fields(FieldVisitor& visit) override;

    /// The component is made once, with the first call's animation. With a colour animation, it also recolours the
    /// image's `colorChangeRenderers`.
    void CreateTextureComponent(const FactorAnimation& blendAnimation,
                                const std::optional<ColorAnimation>& colorAnimation = std::nullopt);
    void CreateTextureComponent(const FactorAnimation& blendAnimation, Sprite* first, Sprite* second,
                                const std::optional<ColorAnimation>& colorAnimation = std::nullopt);
    /// Null until it is made.
    Ref<BlendTextureComponent> TextureComponent() const { return blendTextureComponent; }

private:
    std::vector<Ref<Graphic>> colorChangeRenderers;
    std::shared_ptr<BlendTextureComponent> blendTextureComponent;
};

}  // namespace Inkvale
