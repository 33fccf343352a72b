#include "levels/environment/LevelEnvironment.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/level/GameModeExtension.h"
#include "levels/data/LevelBodyData.h"
#include "levels/environment/LevelProgress.h"
#include "targets/LevelHostage.h"

namespace Inkvale {
namespace {

bool HasHostage(const LevelBodyData& levelData) {
    return std::ranges::any_of(levelData.levelObjectsData, [](const LevelObjectData& record) {
        return Content::Management()->FindLevelObject(record.index).As<LevelHostage>() != nullptr;
    });
}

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

void LevelEnvironment::LoadEnvironment(const LevelDescription& level, const LevelBodyData& levelData) {
    context = Make<LevelContext>();
    context->LoadContext(level, HasHostage(levelData), levelData.pathDistance);

    progress = Make<LevelProgress>();
    if (StartsNewProgress(*context)) {
        progress->StartNewProgress();
    } else {
        progress->LoadProgress();
    }
    progress->Subscribe();
}

void LevelEnvironment::Unload() {
    context.reset();
    if (!progress) return;
    progress->Unsubscribe();
    if (progress->LevelResultState() != LevelResult::Reload) progress->SaveData();
    progress.reset();
}

}  // namespace Inkvale
