/*
 * Stores shader properties in three maps by type, so one name can hold a float, a colour and a
 * texture at once. Setting adds an entry or overwrites it.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

void MaterialPropertyBlock::Fields(FieldVisitor& visit) {
    visit("floats", floats);
    visit("colors", colors);
    visit("textures", textures);
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return floats.Contains(name) || colors.Contains(name) || textures.Contains(name);
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
}

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    colors[std::string(name)] = value;
}

Sprite* MaterialPropertyBlock::GetTexture(std::string_view name, Sprite* fallback) const {
    const Ref<Sprite>* found = textures.Find(name);
    // A name that was set to null counts as found and gives null, not the fallback, so a block can
    // override a material's texture with none.
    return found ? found->Get() : fallback;
}

void MaterialPropertyBlock::SetTexture(std::string_view name, Sprite* value) {
    textures[std::string(name)] = value;
}

}  // namespace Inkvale
