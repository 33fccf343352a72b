/*
 * Chooses what stands between a loaded level and its play. The conditions are tested in turn and
 * the first that holds returns its loader, so their order is the priority, and at most one
 * tutorial or question comes up per load.
 */
#include "levels/loaders/LevelLoaderExtension.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "levels/loaders/FingerTutorialLevelLoader.h"
#include "levels/loaders/LevelStartProposals.h"
#include "levels/loaders/RateUsLevelLoader.h"
#include "levels/loaders/ReloadLoader.h"
#include "levels/loaders/TutorialLevelLoader.h"
#include "pets/service/IPetsService.h"
#include "pets/tutorial/PetsTutorialController.h"
#include "presentation/tutorial/TutorialManager.h"

namespace Inkvale {
namespace {

// None means there is no tutorial, so it is ruled out before completion is looked up.
bool IsDue(TutorialType type) {
    return type != TutorialType::None && !TutorialManager::WasTutorialCompleted(type);
}

}  // namespace

std::shared_ptr<ILevelLoader> LevelLoaderExtension::DefineLoader(Callback<> onTutorialStart, bool isReload) {
    const GameServices& services = *GameServices::Instance();
    const LevelContext& context = *services.LevelEnvironment()->Context();
    // Tested first, so an editor is never held up by a tutorial or a question.
    if (context.isEditor) return Make<EditorLevelLoader>();

    if (!GameModeExtension::IsBoltreachLiveOps(context.mode) && IsDue(TutorialManager::DrawTutorialType())) {
        return Make<FingerTutorialLevelLoader>(TutorialManager::DrawTutorialType(), ScreenType::TutorialFinger,
                                               FingerTutorialLevelLoader::Lesson::Stroke);
    }
    // If the stroke lesson above is also due, it wins, and this one waits for a load after that
    // lesson is completed.
    if (context.isBonusLevel && IsDue(TutorialType::DrawBonus)) {
        return Make<FingerTutorialLevelLoader>(TutorialType::DrawBonus, ScreenType::TutorialFinger,
                                               FingerTutorialLevelLoader::Lesson::Stroke);
    }
    if (const TutorialType tutorial = TutorialManager::FindGameTutorial(context.mode); IsDue(tutorial)) {
        // Only this loader receives `onTutorialStart`; the other branches drop it uncalled.
        return Make<TutorialLevelLoader>(tutorial, std::move(onTutorialStart));
    }
    if (!context.isBonusLevel) {
        // The proposal found due is handed over, so the loader asks that very one.
        if (std::shared_ptr<ILevelStartProposal> proposal = LevelStartProposals::FindDue())
            return Make<RateUsLevelLoader>(std::move(proposal));
    }
    // A pet's lesson points at the call button, which bonus and boss levels lack.
    if (!context.isBonusLevel && !context.isBossLevel && GameModeExtension::IsDrawingMode(context.mode)) {
        const TutorialType lesson = services.PetsService()->TutorialController()->NextAllowedTutorialType();
        if (lesson != TutorialType::None)
            return Make<FingerTutorialLevelLoader>(lesson, ScreenType::PetsChargeTutorial,
                                                   FingerTutorialLevelLoader::Lesson::Other);
    }
    // A reload counts only when nothing is due; otherwise it gets the same loader as a first load.
    if (isReload) return Make<ReloadLoader>();
    return Make<CommonLoader>();
}

}  // namespace Inkvale
