#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"
#include "uikit/builder/data/BuilderData.h"

namespace Inkvale::UiKit {

class ItemGroup;
struct ItemUnlockInfo;
struct ItemVariantPreviewInfo;

/// Where an item group's effects are made, and which set of `BuilderVfxData` they come from.
struct ItemGroupVfxAnchor {
    void Fields(FieldVisitor& visit) {
        visit("anchor", anchor);
        visit("shape", shape);
    }
    /// The valid values of `shape`.
    static std::vector<std::string> AllFxList();

    Ref<Transform> anchor;
    std::string shape;
};

/// Plays effects around an item group: a spot while its item is previewed, a burst when a variant is tried and
/// another when the item is built. It needs the `ItemGroup` on its own object.
class ItemGroupVfx : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    virtual void DisposePreviewVfxs();
    const std::vector<Ref<SceneObject>>& PreviewVfxs() const { return previewVfxs; }

    std::vector<ItemGroupVfxAnchor> anchors;

    /// How long a variant's and a build's effects live.
    static constexpr float SwitchVfxSeconds = 4;
    static constexpr float GetVfxSeconds = 2;

protected:
    /// Throws std::logic_error without an `ItemGroup` beside it.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnItemPreviewStarted(const std::string& itemId);
    virtual void OnItemVariantPreviewed(const ItemVariantPreviewInfo& info);
    virtual void OnItemUnlocked(const ItemUnlockInfo& info);

private:
    /// One effect of the kind at every anchor that has one, in anchor order.
    std::vector<Ref<SceneObject>> CreateAtAnchors(ItemGroupVfxType type) const;
    bool IsOwnItem(const std::string& itemId) const;

    Ref<ItemGroup> itemGroup;
    std::vector<Ref<SceneObject>> previewVfxs;
};

}  // namespace Inkvale::UiKit
