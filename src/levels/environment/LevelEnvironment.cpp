/*
 * Sets up and tears down what the game knows about the running level. Loading builds a new context
 * first, because the context decides whether the progress starts from zero or goes on from the
 * stored record, and then connects the progress to the level events. Unloading disconnects it and
 * stores the record for the next sublevel, unless the level is being reloaded. Both objects are
 * replaced as a pair on each load.
 */
#include "levels/environment/LevelEnvironment.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/level/GameModeExtension.h"
#include "core/services/GameServices.h"
#include "levels/data/LevelBodyData.h"
#include "levels/environment/ILevelGraphicService.h"
#include "levels/environment/LevelProgress.h"
#include "levels/order/LevelsOrderServiceSelector.h"
#include "targets/LevelHostage.h"

namespace Inkvale {
namespace {

std::optional<SublevelData> FindPlaceInOrder(const LevelDescription& level) {
    ILevelOrderService* order = LevelsOrderServiceSelector::Select(level.mode);
    if (level.requestedTitle.empty()) return order->FindData(level.mode, level.index);

    std::optional<SublevelData> place = order->FindDataWithoutOverflowCheck(level.mode, level.index);
    if (place && place->nameId == level.requestedTitle) return place;
    // Reached when the order has no place at this index or one with another name. The requested
    // title then stands alone as a level of one sublevel, so this branch never yields an empty
    // result.
    return SublevelData{.nameId = level.requestedTitle, .sublevelsCount = 1, .isEndOfLevel = true};
}

int FindColorProfile(const LevelDescription& level, int chapterIndex) {
    // Editor levels take profile 0 without asking the graphic service.
    if (level.isEditor) return 0;
    const ILevelGraphicService* graphics = GameServices::Instance()->LevelGraphicService();
    return level.isPremiumProposalScene ? graphics->RandomRewardProposalSceneIndex()
                                        : graphics->GetLevelProfileIndex(level.mode, chapterIndex, level.index);
}

void LoadContext(LevelContext& context, const LevelDescription& level, bool isHostageLevel, float levelPathDistance) {
    context.mode = level.mode;
    context.index = level.index;
    context.requestedTitle = level.requestedTitle;
    context.isEditor = level.isEditor;
    context.isHostagesLevel = isHostageLevel;
    context.pathDistance = levelPathDistance;
    context.projectilesCount = level.projectilesCount;
    context.isProposalSceneFromRewardData = level.isPremiumProposalScene;
    context.isSublevelContinued = level.isSublevel;

    const std::optional<SublevelData> sublevel = FindPlaceInOrder(level);
    // Only a request without a title can end here. The fields below then keep the defaults of the
    // new context.
    if (!sublevel) return;
    context.colorProfileIndex = FindColorProfile(level, sublevel->chapterIndex);
    context.sceneMode = level.sceneMode;
    context.weaponType = level.weaponType;
    context.isBonusLevel = level.levelType == LevelType::Bonus;
    context.isBossLevel = level.levelType == LevelType::Boss;
    context.levelLocalIndex = sublevel->levelLocalIndex;
    context.isSceneMode = GameModeExtension::IsSceneMode(context.sceneMode);

    if (GameModeExtension::IsExcludedFromLoad(context.mode)) return;
    context.isFirstSublevel = sublevel->sublevelLocalIndex == 0;
    context.isEndOfLevel = sublevel->isEndOfLevel;
    context.sublevelsCount = sublevel->sublevelsCount;
    context.sublevelIndex = sublevel->sublevelLocalIndex;
    context.levelType = level.levelType;
    context.chapterIndex = sublevel->chapterIndex;
}

// Looks up the content object behind each record and tests its type, since the record itself is
// asked only for its index. The search stops at the first hostage.
bool HasHostage(const LevelBodyData& levelData) {
    return std::ranges::any_of(levelData.levelObjectsData, [](const LevelObjectData& record) {
        return Content::Management()->FindLevelObject(record.index).As<LevelHostage>() != nullptr;
    });
}

// Decides whether the stored record is dropped. Sublevel 0 with scene mode None starts anew, while
// sublevel 1 of the same level goes on with the kills and currency of sublevel 0. A first sublevel
// with another scene mode also goes on, except for a proposal scene in a Boltreach live-ops mode.
bool StartsNewProgress(const LevelContext& context) {
    if (!context.isFirstSublevel) return false;
    return context.sceneMode == GameMode::None || (GameModeExtension::IsBoltreachLiveOps(context.mode) &&
                                                   GameModeExtension::IsProposalSceneMode(context.sceneMode));
}

}  // namespace

Ref<LevelContext> LevelEnvironment::Context() const {
    return context;
}

Ref<LevelProgress> LevelEnvironment::Progress() const {
    return progress;
}

// The same object as Progress(), seen through the narrower interface.
Ref<ILevelOutcome> LevelEnvironment::Outcome() const {
    return progress;
}

void LevelEnvironment::LoadEnvironment(const LevelDescription& level, const LevelBodyData& levelData) {
    context = Make<LevelContext>();
    LoadContext(*context, level, HasHostage(levelData), levelData.pathDistance);

    progress = Make<LevelProgress>();
    if (StartsNewProgress(*context)) {
        progress->StartNewProgress();
    } else {
        progress->LoadProgress();
    }
    // Comes after the record is in place, since starting or loading overwrites the whole record
    // and would wipe anything an event had already added.
    progress->Subscribe();
}

// Belongs between two loads, as it is what takes the old progress off the events. A second call in
// a row does nothing.
void LevelEnvironment::Unload() {
    context.reset();
    if (!progress) return;
    progress->Unsubscribe();
    // A reload leaves the stored record as it was before this attempt. With 5 kills stored and 3
    // more made here, a reload goes on from 5 and any other result stores 8.
    if (progress->LevelResultState() != LevelResult::Reload) progress->SaveData();
    progress.reset();
}

}  // namespace Inkvale
