/*
 * Finds an effect template by shape and then by kind, and instantiates it under an anchor's
 * transform.
 */
#include "uikit/builder/vfx/BuilderVfxData.h"

#include "engine/scene/SceneObject.h"
#include "uikit/builder/vfx/ItemGroupVfx.h"

namespace Inkvale::UiKit {

void BuilderVfxData::Fields(FieldVisitor& visit) {
    AssetSingleton::Fields(visit);
    visit("vfx", vfx);
}

std::vector<std::string> BuilderVfxData::VfxKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, templates] : vfx) keys.push_back(key);
    return keys;
}

SceneObject* BuilderVfxData::Get(std::string_view key, ItemGroupVfxType type) const {
    const Templates* templates = vfx.Find(key);
    if (!templates) return nullptr;
    const Ref<SceneObject>* found = templates->Find(type);
    // An entry may be present and still hold a null reference, so a found key does not promise a
    // template.
    return found ? found->Get() : nullptr;
}

Ref<SceneObject> BuilderVfxData::GetInstantiated(const ItemGroupVfxAnchor& anchor, ItemGroupVfxType type) const {
    SceneObject* original = Get(anchor.shape, type);
    // Callers test the result for null to pass over an anchor that has no effect of this kind.
    if (!original || !anchor.anchor) return nullptr;
    return Instantiate(original, anchor.anchor.Get());
}

}  // namespace Inkvale::UiKit
