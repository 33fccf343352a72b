#pragma once

#include "core/animation/ValueAnimation.h"
#include "engine/base/Ref.h"
#include "ui/level/announcers/AnnouncerHandler.h"

namespace Inkvale {

class AnimatorView;
class Button;
class CanvasGroup;
class LevelStageController;
class StagesUiHandler;
class Transform;

/// The parts of the in-level screen that only boss levels use.
struct BossData {
    void Fields(FieldVisitor& visit);

    Ref<StagesUiHandler> stagesHandler;
    Ref<Transform> bossLevelAnimatable;
    Ref<Transform> bossLevelDefeatAnimatable;
    Ref<Transform> heroKilledAnimatable;
    Ref<CanvasGroup> bossStageCanvasGroup;
    FactorAnimation bossStageFadeAnimation;
    FactorAnimation bossStageAppearAnimation;
};

/// What the boss levels of all modes add to the in-level screen: three banners, and a display that fades while the
/// stage changes.
class BossStageDisplay final : public Object, public IInitializable, public IDeinitializable {
public:
    BossStageDisplay(const BossData& data, Button* skipButton);

    Announcers CreateAnnouncers(AnimatorView* screen) const;
    void Initialize() override;
    void Deinitialize() override;

private:
    void Fade(const FactorAnimation& animation);
    void StageController_OnStartChangeStage();
    void StageController_OnFinishChangeStage() { Fade(data.bossStageAppearAnimation); }

    BossData data;
    Ref<Button> skipButton;
    Ref<LevelStageController> stageController;
};

}  // namespace Inkvale
