#pragma once

#include "engine/base/Color.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Sprite;

/// Shader properties by name: those of a material, or those by which one renderer departs from its material.
/// Textures are sprites.
class MaterialPropertyBlock {
public:
    void Fields(FieldVisitor& visit);

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0) const { return floats.GetOr(name, fallback); }
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name, Color fallback = {}) const { return colors.GetOr(name, fallback); }
    void SetColor(std::string_view name, Color value);
    Sprite* GetTexture(std::string_view name, Sprite* fallback = nullptr) const;
    void SetTexture(std::string_view name, Sprite* value);

private:
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, Ref<Sprite>> textures;
};

}  // namespace Inkvale
