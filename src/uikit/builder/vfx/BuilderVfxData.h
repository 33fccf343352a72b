#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "foundation/singletons/AssetSingleton.h"
#include "uikit/builder/data/BuilderData.h"

namespace Inkvale {
class SceneObject;
}  // namespace Inkvale

namespace Inkvale::UiKit {

struct ItemGroupVfxAnchor;

/// The effects that item groups play, by the shape of what they surround and by the moment: previewed, tried, built.
class BuilderVfxData final : public AssetSingleton<BuilderVfxData> {
public:
    using Templates = OrderedMap<ItemGroupVfxType, Ref<SceneObject>>;

    void Fields(FieldVisitor& visit) override;

    /// The shape keys, in the file's order: the values an anchor's `shape` may take.
    std::vector<std::string> VfxKeys() const;
    /// Null when the shape or the kind has no template.
    SceneObject* Get(std::string_view key, ItemGroupVfxType type) const;
    /// A new instance under the anchor's transform, or null when there is no template or no transform.
    Ref<SceneObject> GetInstantiated(const ItemGroupVfxAnchor& anchor, ItemGroupVfxType type) const;

    OrderedMap<std::string, Templates> vfx;
};

}  // namespace Inkvale::UiKit
