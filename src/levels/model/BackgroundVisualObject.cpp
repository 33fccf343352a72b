/*
 * Shows a picture behind the level, placed at the origin whatever position the record gives.
 * StartGame goes from the level's colour profile to a background index, then to a sprite, and last
 * sets the scale for the screen's orientation. ChangeBackgroundColor swaps the picture for a white
 * sprite tinted to one colour.
 */
#include "levels/model/BackgroundVisualObject.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "levels/camera/IngameCamera.h"
#include "levels/settings/ColorProfilesSettings.h"
#include "levels/settings/CommonBackgroundsSettings.h"

namespace Inkvale {

void BackgroundVisualObject::Fields(FieldVisitor& visit) {
    LevelObject::Fields(visit);
    visit("spriteRenderer", spriteRenderer);
}

void BackgroundVisualObject::SetData(const LevelObjectData& data) {
    LevelObject::SetData(data);
    transform->SetPosition(Vector3());
}

void BackgroundVisualObject::StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) {
    LevelObject::StartGame(mode, weaponType, levelTransform);
    const int profileIndex = GameServices::Instance()->LevelEnvironment()->Context()->colorProfileIndex;
    InitializeSprite(IngameData::Settings().colorProfilesSettings->GetProfile(profileIndex).backgroundIndex);
    // Has to follow InitializeSprite, which sets the scale to 1 and would undo the 2 used outside
    // portrait.
    RefreshScale(IngameCamera::IsPortrait());
}

void BackgroundVisualObject::InitializeSprite(int backgroundIndex) {
    Sprite* sprite = IngameData::Settings().commonBackgroundsSettings->FindBackgroundSprite(backgroundIndex);
    if (sprite == nullptr) return;
    spriteRenderer->drawMode = SpriteDrawMode::Simple;
    spriteRenderer->sprite = sprite;
    spriteRenderer->transform->SetLocalScale(1.0f);
}

void BackgroundVisualObject::RefreshScale(bool isPortraitOrientation) {
    spriteRenderer->transform->SetLocalScale(isPortraitOrientation ? 1.0f : 2.0f);
}

void BackgroundVisualObject::ChangeBackgroundColor(Color color, Vector2 spriteSize) {
    // Sliced mode makes the renderer take its extent from size, and the scale of 1 below keeps
    // that size as given; a later RefreshScale(false) would double it.
    spriteRenderer->drawMode = SpriteDrawMode::Sliced;
    spriteRenderer->size = spriteSize;
    spriteRenderer->sprite = IngameData::Settings().commonBackgroundsSettings->WhiteSprite();
    spriteRenderer->color = color;
    spriteRenderer->transform->SetLocalScale(1.0f);
}

}  // namespace Inkvale
