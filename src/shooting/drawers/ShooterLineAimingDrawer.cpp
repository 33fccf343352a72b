/*
 * Draws the aim as a two-point line and moves a scope sprite with the finger. Both objects are
 * created once in Initialize, then shown, hidden and recoloured until Deinitialize destroys them.
 * Their normal colours are stored beside them, because the reload visual overwrites the live ones
 * and later has to put them back.
 */
#include "shooting/drawers/ShooterLineAimingDrawer.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/screen/GraphicsUtility.h"
#include "core/settings/IngameData.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "levels/extensions/WeaponTypeExtension.h"
#include "shooting/skins/ProjectileSkinsSettings.h"
#include "shooting/weapons/settings/IProjectileLineRendererSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

void ShooterLineAimingDrawer::Initialize(Transform* levelTransform, WeaponType type) {
    shotRenderer = Content::Management()->CreateShotDirectLineRenderer(levelTransform);
    shotRendererGradient = shotRenderer->colorGradient;
    scopeObject = Content::Management()->CreateShooterScope(levelTransform, type);
    scopeObjectColor = scopeObject->color;
    // Comes last because the base initialization leads to ApplySettings, which writes to
    // shotRenderer and replaces the stored gradient.
    StraightAimingDrawer::Initialize(levelTransform, type);
}

void ShooterLineAimingDrawer::Deinitialize() {
    StraightAimingDrawer::Deinitialize();
    if (shotRenderer) Destroy(shotRenderer->sceneObject);
    if (scopeObject) Destroy(scopeObject->sceneObject);
}

void ShooterLineAimingDrawer::StartDrawing(Vector2 touchPosition) {
    StraightAimingDrawer::StartDrawing(touchPosition);
    scopeObject->transform->SetPosition(touchPosition);
    scopeObject->sceneObject->SetActive(true);
}

void ShooterLineAimingDrawer::DrawShotDirection(Vector2 startPosition, Vector2 touchPosition) {
    StraightAimingDrawer::DrawShotDirection(startPosition, touchPosition);
    const Vector2 end = AimAlong(startPosition, rendererMagnitude);
    // The offset moves only the visible start. With a start of (0, 0), a direction of (1, 0) and
    // an offset of 0.5, the line begins at (0.5, 0), while the trajectory is still aimed from (0,
    // 0).
    shotRenderer->positions = {Vector3(startPosition + CurrentDirection() * renderOffset, 0), Vector3(end, 0)};
    scopeObject->transform->SetPosition(touchPosition);
}

void ShooterLineAimingDrawer::ClearDraw(bool isImmediately) {
    StraightAimingDrawer::ClearDraw(isImmediately);
    // A line without points draws nothing, and the next DrawShotDirection fills in both again. The
    // scope is switched off here and needs StartDrawing to return.
    shotRenderer->positions.clear();
    scopeObject->sceneObject->SetActive(false);
}

void ShooterLineAimingDrawer::SetReloadVisualEnabled(bool value) {
    StraightAimingDrawer::SetReloadVisualEnabled(value);
    // Only the colours are swapped, so the line and the scope keep following the finger meanwhile
    // and reappear in the right place.
    shotRenderer->colorGradient = value ? GraphicsUtility::GetAlphaGradient() : shotRendererGradient;
    scopeObject->color = value ? Color::Clear() : scopeObjectColor;
}

void ShooterLineAimingDrawer::ApplySettings(WeaponType type) {
    renderOffset =
        IngameData::Settings().projectileSkinsSettings->GetAimRayOffset(WeaponTypeExtension::ToWeaponSkinType(type));

    const WeaponSettings* settings = WeaponSettings::Of(type);
    const auto* line = settings ? settings->As<IProjectileLineRendererSettings>() : nullptr;
    // Settings without line data leave the renderer with the widths and gradient it was created
    // with. The offset above is set for such a weapon too.
    if (line == nullptr) return;
    shotRenderer->startWidth = line->BeginWidth();
    shotRenderer->endWidth = line->EndWidth();
    // The stored gradient has to change along with the live one, or the end of a reload would
    // bring back the one from creation.
    shotRenderer->colorGradient = shotRendererGradient = line->LineGradient();
}

}  // namespace Inkvale
