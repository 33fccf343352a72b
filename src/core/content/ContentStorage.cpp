/*
 * Finds templates by key and loads their assets when asked. `OnLoaded` completes the rows with
 * default names and registered screens, and `CheckContent` counts on those names when it looks for
 * duplicates. Lookups through a link wrapper end in the two loaders at the bottom, which turn a
 * missing row into null.
 */
#include "core/content/ContentStorage.h"

#include "core/content/ScreenKeys.h"
#include "core/enums/ProjectileType.h"
#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void ContentStorage::LevelObjectItem::Fields(FieldVisitor& visit) {
    visit("Index", Index);
    visit("name", name);
    visit("Link", Link);
    visit("shouldUsePool", shouldUsePool);
}

void ContentStorage::Fields(FieldVisitor& visit) {
    visit("levelObjects", levelObjects);
    visit("templates", templates);
    visit("projectileTemplates", projectileTemplates);
    visit("guiScreens", guiScreens);
    visit("rewardItems", rewardItems);
}

Ref<SceneObject> ContentStorage::RewardItemTemplate(MultipleRewardType type) const {
    if (const AssetLinkWrapper* wrapper = rewardItems.Find(type)) return LoadObjectFromLinkWrapper(wrapper);
    CustomDebug::LogFormat("No reward item template for {0} in {1}", type, Name());
    return nullptr;
}

void ContentStorage::OnLoaded() {
    for (LevelObjectItem& item : levelObjects) {
        // A name given in the content wins. Without this default, two unnamed items would share
        // the empty name and `CheckContent` would report them as duplicates.
        if (item.name.empty()) item.name = item.Link.Name();
    }
    // After the content's own rows, so that a registered key never stands in for one of them.
    for (const ScreenKeys::Row& row : ScreenKeys::Rows()) {
        // The link is set while loading, so a template that is registered again later under the
        // same key does not reach a row made here.
        if (!guiScreens.Contains(row.type)) guiScreens[row.type].link = AssetLink::FromGuid(row.templatePath);
    }
}

void ContentStorage::CheckContent() {
    for (const LevelObjectItem& item : levelObjects) {
        // The lookup gives the first match, so comparing addresses exposes a repeat: with the
        // indexes 5, 7, 5 the third item finds the first one and throws.
        if (FindLevelObjectItem(item.Index) != &item)
            throw ContentError(fmt::format("two level objects have the index {}", item.Index));
        if (FindLevelObjectItem(item.name) != &item)
            throw ContentError(fmt::format("two level objects are named \"{}\"", item.name));
        // Loads the template of each level object, which otherwise waits until it is asked for. It
        // asks for the root object, so a missing component is not noticed here.
        if (!LevelObjectTemplate<SceneObject>(item.Index))
            throw ContentError(fmt::format("\"{}\" is no template", item.name));
    }
}

std::vector<int> ContentStorage::Indexes() const {
    std::vector<int> indexes;
    indexes.reserve(levelObjects.size());
    for (const LevelObjectItem& item : levelObjects) indexes.push_back(item.Index);
    return indexes;
}

// Keeps the order of `Indexes`, so position i in both lists belongs to the same item.
std::vector<AssetLink> ContentStorage::LevelObjectLinks() const {
    std::vector<AssetLink> links;
    links.reserve(levelObjects.size());
    for (const LevelObjectItem& item : levelObjects) links.push_back(item.Link);
    return links;
}

const ContentStorage::LevelObjectItem* ContentStorage::FindLevelObjectItem(int index) const {
    return FindRow(levelObjects, &LevelObjectItem::Index, index);
}

const ContentStorage::LevelObjectItem* ContentStorage::FindLevelObjectItem(std::string_view name) const {
    return FindRow(levelObjects, &LevelObjectItem::name, name);
}

Ref<SceneObject> ContentStorage::LoadObjectFromLinkWrapper(const AssetLinkWrapper* wrapper) {
    return LoadOriginalObjectFromLinkWrapper(wrapper).As<SceneObject>();
}

Ref<Object> ContentStorage::LoadOriginalObjectFromLinkWrapper(const AssetLinkWrapper* wrapper) {
    return wrapper ? wrapper->link.GetAsset() : nullptr;
}

}  // namespace Inkvale
