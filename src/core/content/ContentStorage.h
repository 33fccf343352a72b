#pragma once

#include <optional>
#include <vector>

#include "core/content/AssetLinkWrapper.h"
#include "core/enums/CustomTemplateType.h"
#include "core/enums/MultipleRewardType.h"
#include "core/enums/ScreenType.h"
#include "engine/assets/Asset.h"
#include "engine/base/OrderedMap.h"

namespace Inkvale {

enum class ProjectileType;

/// The catalogue of the templates from which the game makes its objects. A template loads when first asked for.
class ContentStorage final : public Asset {
public:
    struct LevelObjectItem {
        void Fields(FieldVisitor& visit);

        /// What level records hold.
        int Index = 0;
        /// What a level file may write in place of the index; by default, the name of the template's file.
        std::string name;
        AssetLink Link;
        bool shouldUsePool = false;
    };

    void Fields(FieldVisitor& visit) override;
    void OnLoaded() override;
    void CheckContent() override;

    /// For a `CustomTemplateType`, `ScreenType` or `ProjectileType`; each is null when the key has no row. The screens
    /// registered in `ScreenKeys` have rows too.
    const AssetLinkWrapper* LinkWrapperByType(CustomTemplateType type) const { return templates.Find(type); }
    const AssetLinkWrapper* LinkWrapperByType(ScreenType type) const { return guiScreens.Find(type); }
    const AssetLinkWrapper* LinkWrapperByType(ProjectileType type) const { return projectileTemplates.Find(type); }
    Ref<SceneObject> TemplateByType(auto type) const { return LoadObjectFromLinkWrapper(LinkWrapperByType(type)); }
    Ref<Object> OriginalObjectByType(auto type) const {
        return LoadOriginalObjectFromLinkWrapper(LinkWrapperByType(type));
    }

    /// The view of a reward on the multiple-rewards screen; null, with a log line, when the type has no row.
    Ref<SceneObject> RewardItemTemplate(MultipleRewardType type) const;

    const std::vector<LevelObjectItem>& LevelObjects() const { return levelObjects; }
    std::vector<int> Indexes() const;
    std::vector<AssetLink> LevelObjectLinks() const;
    /// The first item of that index or name, or null.
    const LevelObjectItem* FindLevelObjectItem(int index) const;
    const LevelObjectItem* FindLevelObjectItem(std::string_view name) const;
    /// The template of that index as its root object or that component of it (the level's `LevelObject`), or null.
    template <class T>
    Ref<T> LevelObjectTemplate(int index) const {
        const LevelObjectItem* item = FindLevelObjectItem(index);
        return item ? item->Link.GetAsset<T>() : nullptr;
    }
    /// By projectile, the templates and how many copies of each the pool makes ahead.
    const OrderedMap<ProjectileType, AssetLinkWrapper>& ProjectileTemplates() const { return projectileTemplates; }

private:
    static Ref<SceneObject> LoadObjectFromLinkWrapper(const AssetLinkWrapper* wrapper);
    static Ref<Object> LoadOriginalObjectFromLinkWrapper(const AssetLinkWrapper* wrapper);

    std::vector<LevelObjectItem> levelObjects;
    OrderedMap<CustomTemplateType, AssetLinkWrapper> templates;
    OrderedMap<ProjectileType, AssetLinkWrapper> projectileTemplates;
    OrderedMap<ScreenType, AssetLinkWrapper> guiScreens;
    OrderedMap<MultipleRewardType, AssetLinkWrapper> rewardItems;
};

}  // namespace Inkvale
