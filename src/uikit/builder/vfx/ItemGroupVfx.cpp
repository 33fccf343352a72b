/*
 * Reacts to builder events by creating effects at the group's anchors. Handlers are attached while
 * the component is enabled, and each compares the event's item id with that of the ItemGroup found
 * in Awake. Spot effects are kept in a list until another item is previewed or this one is built,
 * whereas switch and build effects are handed to a delayed Destroy and not tracked.
 */
#include "uikit/builder/vfx/ItemGroupVfx.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/service/IBuilderService.h"
#include "uikit/builder/vfx/BuilderVfxData.h"

namespace Inkvale::UiKit {

std::vector<std::string> ItemGroupVfxAnchor::AllFxList() {
    return BuilderVfxData::Instance()->VfxKeys();
}

void ItemGroupVfx::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("anchors", anchors);
}

void ItemGroupVfx::Awake() {
    itemGroup = sceneObject->GetComponent<ItemGroup>();
    if (!itemGroup) throw std::logic_error("ItemGroupVfx: '" + sceneObject->name + "' has no ItemGroup");
    previewVfxs.clear();
}

void ItemGroupVfx::OnEnable() {
    // The service is fetched anew here and in OnDisable instead of being stored, and without one
    // the group plays nothing.
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return;
    BuilderEvents& events = service->Events();
    events.ItemPreviewStarted.Add(this, &ItemGroupVfx::OnItemPreviewStarted);
    events.ItemVariantPreviewed.Add(this, &ItemGroupVfx::OnItemVariantPreviewed);
    events.ItemUnlocked.Add(this, &ItemGroupVfx::OnItemUnlocked);
}

void ItemGroupVfx::OnDisable() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return;
    BuilderEvents& events = service->Events();
    // These removals mirror OnEnable one for one; a handler added there needs its counterpart
    // here, or it stays attached after disabling.
    events.ItemPreviewStarted.Remove(this, &ItemGroupVfx::OnItemPreviewStarted);
    events.ItemVariantPreviewed.Remove(this, &ItemGroupVfx::OnItemVariantPreviewed);
    events.ItemUnlocked.Remove(this, &ItemGroupVfx::OnItemUnlocked);
}

bool ItemGroupVfx::IsOwnItem(const std::string& itemId) const {
    // A missing group matches no item, so events arriving without one are treated as another
    // item's.
    return itemGroup && itemGroup->ItemId() == itemId;
}

std::vector<Ref<SceneObject>> ItemGroupVfx::CreateAtAnchors(ItemGroupVfxType type) const {
    std::vector<Ref<SceneObject>> created;
    const BuilderVfxData& data = *BuilderVfxData::Instance();
    // Anchors without a template or transform are skipped, so the result can be shorter than the
    // anchor list and its indices do not match the anchors.
    for (const ItemGroupVfxAnchor& anchor : anchors)
        if (Ref<SceneObject> effect = data.GetInstantiated(anchor, type)) created.push_back(effect);
    return created;
}

void ItemGroupVfx::OnItemPreviewStarted(const std::string& itemId) {
    if (!IsOwnItem(itemId)) {
        // The event reaches every enabled group, so starting a preview elsewhere is what clears
        // this group's spots.
        DisposePreviewVfxs();
        return;
    }
    // A second preview of the same item adds to the spots already shown.
    for (const Ref<SceneObject>& effect : CreateAtAnchors(ItemGroupVfxType::Spot)) previewVfxs.push_back(effect);
}

void ItemGroupVfx::OnItemVariantPreviewed(const ItemVariantPreviewInfo& info) {
    if (!IsOwnItem(info.itemId)) return;
    // Each variant tried makes its own set with its own timer, so quick switching lets several
    // sets overlap for up to four seconds.
    for (const Ref<SceneObject>& effect : CreateAtAnchors(ItemGroupVfxType::Switch))
        Destroy(effect.Get(), SwitchVfxSeconds);
}

void ItemGroupVfx::OnItemUnlocked(const ItemUnlockInfo& info) {
    if (!IsOwnItem(info.itemId)) return;
    for (const Ref<SceneObject>& effect : CreateAtAnchors(ItemGroupVfxType::Get)) Destroy(effect.Get(), GetVfxSeconds);
    // The spots go at once, while the build effects just created live on for their two seconds.
    DisposePreviewVfxs();
}

void ItemGroupVfx::DisposePreviewVfxs() {
    // An effect may have been destroyed elsewhere, for example along with its anchor, so each
    // reference is tested first.
    for (const Ref<SceneObject>& effect : previewVfxs)
        if (effect) Destroy(effect.Get());
    previewVfxs.clear();
}

}  // namespace Inkvale::UiKit
