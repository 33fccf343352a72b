/*
 * Finds the header of the level to play, with one loader for each way of choosing it. CreateLoader
 * picks the loader, and the loaders for normal play then go through the order service that
 * LevelsOrderServiceSelector gives for the mode. Those that ignore the order ask LevelsContainer
 * directly.
 */
#include "levels/repository/HeaderLoaders.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/level/GameModeExtension.h"
#include "core/services/GameServices.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/order/LevelsOrderServiceSelector.h"
#include "levels/repository/LevelsContainer.h"

namespace Inkvale {

const LevelHeader* CommonHeaderLoader::FindHeader(GameMode mode, int index, GameMode) const {
    return LevelsContainer::GetSublevelHeader(LevelsOrderServiceSelector::Select(mode), mode, index);
}

const LevelHeader* AbTestHeaderLoader::FindHeader(GameMode mode, int index, GameMode) const {
    ILevelOrderService* order = LevelsOrderServiceSelector::Select(mode);
    const std::optional<SublevelData> sublevel = order->FindData(mode, index);
    // An index for which the order has no sublevel gives no header, and the caller gets null.
    if (!sublevel) return nullptr;
    if (LevelsContainer::GetLevelType(mode, sublevel->nameId) != LevelType::Boss) {
        return LevelsContainer::GetSublevelHeader(order, mode, index);
    }
    // The bonus level comes from the boss's own chapter: a boss in chapter 3 is replaced by the
    // bonus level found for chapter 3.
    if (const auto bonus = order->FindData(mode, LevelType::Bonus, sublevel->chapterIndex)) {
        return LevelsContainer::GetHeader(mode, bonus->nameId);
    }
    // Without a bonus level the gap is logged as an error, and the mode's first simple level is
    // played in place of the boss.
    CustomDebug::LogErrorFormat("Missing header loader. Mode = {0}, level type = {1}, chapter index = {2}", mode,
                                LevelType::Bonus, sublevel->chapterIndex);
    return LevelsContainer::GetFirstSimpleHeader(mode);
}

const LevelHeader* SceneHeaderLoader::FindHeader(GameMode, int, GameMode specialScene) const {
    return LevelsContainer::GetSceneHeader(specialScene);
}

const LevelHeader* ForcemeterHeaderLoader::FindHeader(GameMode, int, GameMode) const {
    return LevelsContainer::GetSceneHeader(GameMode::ForcemeterScene);
}

// The order is not consulted here, so the same index can mean a different level than it does in
// play.
const LevelHeader* EditorHeaderLoader::FindHeader(GameMode mode, int index, GameMode) const {
    return LevelsContainer::GetHeader(mode, index);
}

const LevelHeader* TitleHeaderLoader::FindHeader(GameMode mode, int, GameMode) const {
    return LevelsContainer::GetHeader(mode, title);
}

std::shared_ptr<IHeaderLoader> LevelHeaderLoaderCreator::CreateLoader(GameMode gameMode, GameMode specialScene,
                                                                      bool isEditor) {
    // The checks run by priority: the editor's loader wins even if a special scene is given, and a
    // special scene wins over the boss setting.
    if (isEditor) return std::make_shared<EditorHeaderLoader>();
    if (specialScene != GameMode::None) return std::make_shared<SceneHeaderLoader>();
    // The aiming modes keep their bosses whatever the setting, as their chapters may have a boss
    // without a bonus level.
    if (GameServices::Instance()->AbTestService()->CommonData().isBossLevelsEnabled ||
        GameModeExtension::IsBoltreachLiveOps(gameMode)) {
        return std::make_shared<CommonHeaderLoader>();
    }
    return std::make_shared<AbTestHeaderLoader>();
}

}  // namespace Inkvale
