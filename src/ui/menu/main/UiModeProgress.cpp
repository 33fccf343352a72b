/*
 * Paints the progress row from the finished level count and the loaded level's context. Refresh
 * stops the animations it started before, picks the last dot, gives each dot one state and then
 * sets the two chapter pictures. Only the dot in the Current state is animated, and its animations
 * run under this component as their id, which is how both Refresh and Deinitialize stop them.
 */
#include "ui/menu/main/UiModeProgress.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/FindRow.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "levels/environment/ILevelGraphicService.h"
#include "levels/settings/ColorProfilesSettings.h"
#include "levels/settings/CommonBackgroundsSettings.h"

namespace Inkvale {

namespace {

// Goes from colour profile to background index to picture. The index must belong to a real
// profile, so RefreshBackgrounds sorts out its -1 before calling.
Sprite* ProgressSpriteOf(int colorProfileIndex) {
    const IngameData::SettingsGroup& settings = IngameData::Settings();
    return settings.commonBackgroundsSettings->FindUiMainMenuProgressSprite(
        settings.colorProfilesSettings->GetProfile(colorProfileIndex).backgroundIndex);
}

void ShowSprite(Image& icon, Sprite* sprite) {
    icon.sprite = sprite;
    icon.SetNativeSize();
}

}  // namespace

void UiModeProgress::StateInfo::Fields(FieldVisitor& visit) {
    visit("state", state);
    visit("color", color);
}

void UiModeProgress::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("currentBackgroundIcon", currentBackgroundIcon);
    visit("nextBackgroundIcon", nextBackgroundIcon);
    visit("stateInfo", stateInfo);
    visit("currentColorAnimation", currentColorAnimation);
    visit("currentScaleAnimation", currentScaleAnimation);
    visit("stages", stages);
    visit("bossStageImage", bossStageImage);
    visit("bonusStageImage", bonusStageImage);
}

void UiModeProgress::Deinitialize() {
    Tweens::Kill(this);
}

void UiModeProgress::Refresh(GameMode gameMode) {
    // This has to come before the dots are painted: an animation still running would go on writing
    // colour and scale to the dot that was current last time.
    Tweens::Kill(this);

    const bool hasBosses = GameServices::Instance()->AbTestService()->CommonData().isBossLevelsEnabled;
    bossStageImage->sceneObject->SetActive(hasBosses);
    bonusStageImage->sceneObject->SetActive(!hasBosses);
    // A copy, so that the extra dot is not added to the stages field again at each refresh.
    std::vector<Ref<Image>> dots = stages;
    dots.push_back(hasBosses ? bossStageImage : bonusStageImage);

    const int count = static_cast<int>(dots.size());
    // The remainder starts the row over after each full round. With four stages and the last dot,
    // count is 5: 7 finished levels give 2, so dots 0 and 1 are completed, 2 is current and the
    // rest are not opened; 10 give 0, and the first dot is current again. A closed mode gives -1,
    // which no index equals or is below, so every dot is not opened.
    const int current =
        GameModeExtension::IsModeOpen(gameMode) ? GameModeExtension::GetFinishedLevels(gameMode) % count : -1;
    for (int i = 0; i < count; ++i)
        ShowDot(dots[i], i < current ? State::Completed : i == current ? State::Current : State::NotOpened);

    RefreshBackgrounds();
}

void UiModeProgress::ShowDot(Image* dot, State state) {
    // A state without a row in stateInfo is painted black.
    dot->color = ValueOf(FindRow(stateInfo, &StateInfo::state, state), &StateInfo::color, Color::Black());
    // The scale is put back because a dot that was current before may have been stopped partway
    // through its animation.
    if (state != State::Current) return dot->transform->SetLocalScale(1.0f);

    currentColorAnimation.Play({dot, [dot](Color color) { dot->color = color; }}, this);
    currentScaleAnimation.Play({dot, [dot](Vector3 scale) { dot->transform->SetLocalScale(scale); }}, this);
}

void UiModeProgress::RefreshBackgrounds() {
    const LevelContext& context = *GameServices::Instance()->LevelEnvironment()->Context();
    const ILevelGraphicService& graphics = *GameServices::Instance()->LevelGraphicService();
    const int nextChapter = context.chapterIndex + 1;
    // The next chapter is looked up at the same mode and level index; -1 marks that it has no
    // profile there.
    const int nextProfile = graphics.IsLevelProfileExists(context.mode, nextChapter, context.index)
                                ? graphics.GetLevelProfileIndex(context.mode, nextChapter, context.index)
                                : -1;

    Sprite* current = ProgressSpriteOf(context.colorProfileIndex);
    Sprite* next = nextProfile != -1
                       ? ProgressSpriteOf(nextProfile)
                       : IngameData::Settings().commonBackgroundsSettings->RandomUiMainMenuProgressSprites(current);
    ShowSprite(*currentBackgroundIcon, current);
    // The random pick may yield no picture, and then this chapter's own is shown on both sides.
    ShowSprite(*nextBackgroundIcon, next != nullptr ? next : current);
}

}  // namespace Inkvale
