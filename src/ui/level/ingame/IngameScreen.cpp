/*
 * Hosts the in-level UI and hands the work to one behaviour, chosen from the level context on
 * Initialize. The data blocks for the different kinds of level are held here and passed to the
 * behaviour that needs them. Button setup and teardown are forwarded to it. A class-wide switch
 * can make the UI transparent, and a starting screen applies it again.
 */
#include "ui/level/ingame/IngameScreen.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/screens/UiScreenManager.h"
#include "ui/level/ingame/BossBehaviour.h"
#include "ui/level/ingame/LiveOpsBossIngameScreenBehaviour.h"

namespace Inkvale {

namespace {

// Kept for the class rather than for one screen, so it can be set while no screen is loaded.
struct IngameUiSwitch {
    bool isEnabled = true;
};

}  // namespace

bool IngameScreen::IsUiEnabled() {
    return ClassWide<IngameUiSwitch>().isEnabled;
}

void IngameScreen::SetUiEnabled(bool value) {
    ClassWide<IngameUiSwitch>().isEnabled = value;
    // The switch is stored before this lookup. With no in-level screen loaded just the value
    // changes, and the next Initialize acts on it.
    const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->LoadedScreen(ScreenType::Ingame);
    if (!screen) return;
    const float alpha = value ? 1.0f : 0.0f;
    // Inactive children are included, so an element that is activated later is already
    // transparent. Turning the UI on sets alpha to 1 whatever it was before.
    for (Image* image : screen->GetComponentsInChildren<Image>(Inactive::Include)) image->SetAlpha(alpha);
    for (UiText* text : screen->GetComponentsInChildren<UiText>(Inactive::Include)) text->SetAlpha(alpha);
}

void IngameScreen::Fields(FieldVisitor& visit) {
    RewardReceiveScreen::Fields(visit);
    visit("baseData", baseData);
    visit("commonData", commonData);
    visit("bossData", bossData);
    visit("bonusData", bonusData);
    visit("liveOpsData", liveOpsData);
}

void IngameScreen::Initialize(ViewCallbacks callbacks) {
    RewardReceiveScreen::Initialize(std::move(callbacks));
    behaviour = ChooseBehaviour();
    behaviour->Initialize();
    // Comes after the behaviour has set up its elements. While the switch is on nothing is called,
    // so alphas keep their own values instead of being forced to 1.
    if (!IsUiEnabled()) SetUiEnabled(false);
}

void IngameScreen::Deinitialize() {
    if (behaviour) behaviour->Deinitialize();
    RewardReceiveScreen::Deinitialize();
}

void IngameScreen::InitializeButtons() {
    // Null until Initialize has chosen a behaviour; an earlier call does nothing.
    if (behaviour) behaviour->InitializeButtons();
}

void IngameScreen::DeinitializeButtons() {
    if (behaviour) behaviour->DeinitializeButtons();
}

Vector3 IngameScreen::PetStartPosition() const {
    return baseData.petsData.callPetButtonActive->transform->Position();
}

Vector3 IngameScreen::SlowmoVfxPosition() const {
    return bonusData.bonusLevelAnimatable->Position();
}

std::shared_ptr<BaseIngameScreenBehaviour> IngameScreen::ChooseBehaviour() {
    const Ref<LevelContext> context = GameServices::Instance()->LevelEnvironment()->Context();
    const bool isLiveOps = GameModeExtension::IsBoltreachLiveOps(context->mode);
    // The order decides. A bonus level wins over the other flags, and a level that is both boss
    // and live-ops has to be caught before the two single checks, or it would get BossBehaviour
    // and lose the bullets counter.
    if (context->isBonusLevel) return Make<BonusBehaviour>(this, baseData, bonusData);
    if (context->isBossLevel && isLiveOps)
        return Make<LiveOpsBossIngameScreenBehaviour>(this, baseData, liveOpsData, bossData);
    if (context->isBossLevel) return Make<BossBehaviour>(this, baseData, bossData);
    if (isLiveOps) return Make<LiveOpsIngameScreenBehaviour>(this, baseData, liveOpsData);
    return Make<CommonBehaviour>(this, baseData, commonData);
}

}  // namespace Inkvale
