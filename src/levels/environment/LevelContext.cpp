/*
 * Fills a context from a level description and from the level's place in the order of its mode.
 * The mode selects an order service, the place found there gives the chapter, and the chapter in
 * turn selects the color profile. The fields are set in three stages with an early return between
 * them, so how many are written depends on whether a place is found and on the mode.
 */
#include "core/level/LevelContext.h"

#include "core/level/GameModeExtension.h"
#include "core/services/GameServices.h"
#include "levels/environment/ILevelGraphicService.h"
#include "levels/order/LevelsOrderServiceSelector.h"

namespace Inkvale {
namespace {

std::optional<SublevelData> FindPlaceInOrder(const LevelDescription& level) {
    ILevelOrderService* order = LevelsOrderServiceSelector::Select(level.mode);
    if (level.requestedTitle.empty()) return order->FindData(level.mode, level.index);

    // A requested title wins over the index. If the place at this index bears another name, or
    // there is none, the level counts as a single sublevel that ends itself.
    std::optional<SublevelData> place = order->FindDataWithoutOverflowCheck(level.mode, level.index);
    if (place && place->nameId == level.requestedTitle) return place;
    return SublevelData{.nameId = level.requestedTitle, .sublevelsCount = 1, .isEndOfLevel = true};
}

int FindColorProfile(const LevelDescription& level, int chapterIndex) {
    if (level.isEditor) return 0;
    const ILevelGraphicService* graphics = GameServices::Instance()->LevelGraphicService();
    return level.isPremiumProposalScene ? graphics->RandomRewardProposalSceneIndex()
                                        : graphics->GetLevelProfileIndex(level.mode, chapterIndex, level.index);
}

}  // namespace

void LevelContext::LoadContext(const LevelDescription& level, bool isHostageLevel, float levelPathDistance) {
    mode = level.mode;
    index = level.index;
    requestedTitle = level.requestedTitle;
    isEditor = level.isEditor;
    isHostagesLevel = isHostageLevel;
    pathDistance = levelPathDistance;
    projectilesCount = level.projectilesCount;
    isProposalSceneFromRewardData = level.isPremiumProposalScene;
    isSublevelContinued = level.isSublevel;

    const std::optional<SublevelData> sublevel = FindPlaceInOrder(level);
    // Without a place only the fields above are set, and the others keep the values they had
    // before the call.
    if (!sublevel) return;
    colorProfileIndex = FindColorProfile(level, sublevel->chapterIndex);
    sceneMode = level.sceneMode;
    weaponType = level.weaponType;
    isBonusLevel = level.levelType == LevelType::Bonus;
    isBossLevel = level.levelType == LevelType::Boss;
    levelLocalIndex = sublevel->levelLocalIndex;
    isSceneMode = GameModeExtension::IsSceneMode(sceneMode);

    // For these modes the position among the sublevels and the level type stay as they were,
    // although the boss and bonus flags are already set.
    if (GameModeExtension::IsExcludedFromLoad(mode)) return;
    isFirstSublevel = sublevel->sublevelLocalIndex == 0;
    isEndOfLevel = sublevel->isEndOfLevel;
    sublevelsCount = sublevel->sublevelsCount;
    sublevelIndex = sublevel->sublevelLocalIndex;
    levelType = level.levelType;
    chapterIndex = sublevel->chapterIndex;
}

}  // namespace Inkvale
