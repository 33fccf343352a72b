#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/BlendMode.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Inkvale {

/// All shaders tint by "_Color". Lines and meshes show "_MainTex".
/// - `Outline` adds a rim of "_OutlineColor", "_OutlineWidth" world units times "_ThresholdEnd" (0 to 1) wide.
/// - `Crossfade` shows "_FirstTex" mixed with "_SecTex" by "_Blend", in place of a sprite.
/// - `Solid` is for meshes: opaque, depth-tested, and lit from above.
INKVALE_ENUM(Shader, Sprite, Outline, Crossfade, Solid);

/// How something is drawn. Those under content/materials are shared: `Copy` one before changing it.
class Material final : public Asset, public MaterialPropertyBlock {
public:
    void Fields(FieldVisitor& visit) override;

    std::shared_ptr<Material> Copy() const { return Make<Material>(*this); }

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    Sprite* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Sprite* texture) { SetTexture("_MainTex", texture); }

    Shader shader = Shader::Sprite;
    BlendMode blend = BlendMode::Normal;
};

}  // namespace Inkvale
