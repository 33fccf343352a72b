#pragma once

#include "engine/render/Material.h"

namespace Inkvale {

/// A material's baked light, which it holds as a light map or as ambient occlusion.
class MaterialExtension {
public:
    static constexpr std::string_view LIGHTMAP_KEY = "_Lightmap";
    static constexpr std::string_view AO_KEY = "_AO";

    static bool IsAOMaterial(const Material& material) { return material.HasProperty(AO_KEY); }
    static Sprite* GetLightmapTexture(const Material& material) { return material.GetTexture(KeyOf(material)); }

    /// Does nothing on a material that has neither.
    static void SetLightmapTexture(Material& material, Sprite* texture) {
        if (material.HasProperty(KeyOf(material))) material.SetTexture(KeyOf(material), texture);
    }

private:
    static std::string_view KeyOf(const Material& material) {
        return material.HasProperty(LIGHTMAP_KEY) ? LIGHTMAP_KEY : AO_KEY;
    }
};

}  // namespace Inkvale
