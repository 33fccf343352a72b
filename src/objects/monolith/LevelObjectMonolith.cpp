/*
 * Turns a wall's stored points into an outline, an edge collider, corner graphics and a drawn
 * shape. SetData reads the points and empties both splines; StartGame then supplies a shape, has
 * RenderMonolith fill the splines, and paints the result in the level's colour profile. The wall
 * keeps two splines: its own outline, which the render utility works with and GetSpline hands out,
 * and the controller's, which is drawn.
 */
#include "objects/monolith/LevelObjectMonolith.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/shapes/Spline.h"
#include "engine/render/shapes/SpriteShapeRenderer.h"
#include "engine/scene/Transform.h"
#include "levels/data/LevelObjectData.h"
#include "levels/monolith/CornerGraphic.h"
#include "levels/monolith/MonolithRenderUtility.h"
#include "levels/monolith/MonolithUtility.h"
#include "objects/monolith/CommonMonolithSettings.h"

namespace Inkvale {

void LevelObjectMonolith::SerializableData::Fields(FieldVisitor& visit) {
    visit("monolithPointsData", monolithPointsData);
    visit("isOpedEnded", isOpedEnded);
}

void LevelObjectMonolith::Fields(FieldVisitor& visit) {
    LevelObject::Fields(visit);
    visit("shapeController", shapeController);
    visit("edgeCollider", edgeCollider);
}

void LevelObjectMonolith::CheckData(const LevelObjectData& data) const {
    data.CheckInfo<SerializableData>();
}

void LevelObjectMonolith::SetData(const LevelObjectData& data) {
    LevelObject::SetData(data);
    serializableData = data.ReadInfo<SerializableData>();
    // Both splines get the same open or closed end and lose the points of earlier data, so neither
    // holds an old wall until RenderMonolith runs.
    for (Spline* spline : {&outline, &shapeController->spline}) {
        spline->isOpenEnded = serializableData.isOpedEnded;
        spline->points.clear();
    }
}

void LevelObjectMonolith::StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) {
    LevelObject::StartGame(mode, weaponType, levelTransform);
    // The shape has to be set first, because both repaint methods below write into the
    // controller's shape.
    shapeController->SetShape(IngameData::Settings().monolith->CreateSpriteShape().get());
    RenderMonolith();

    const int profileIndex = GameServices::Instance()->LevelEnvironment()->Context()->colorProfileIndex;
    const ColorProfile& profile = IngameData::Settings().colorProfilesSettings->GetProfile(profileIndex);
    // Each switch guards only its own half: with just the fill switched on, the edge still takes
    // the profile's colour.
    if (!Switches().useColoredFillTexture) RepaintFillTexture(profile.monolithFillColor, profile.monolithFillType);
    if (!Switches().useColoredEdgeTexture) RepaintEdgeTexture(profile.monolithEdgeColor);
}

void LevelObjectMonolith::FinishGame() {
    MonolithRenderUtility::ClearCorners(cornerObjects);
    LevelObject::FinishGame();
}

void LevelObjectMonolith::StartMoving() {
    // The constraint is set before the base class starts the motion. Rotation alone is frozen, so
    // the wall can shift but not turn.
    if (CanMove()) rigidbody2D->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    LevelObject::StartMoving();
}

// Works from serializableData, so SetData must have run. The drawn spline is cleared before it is
// filled, so a repeated call replaces its points instead of adding them again.
void LevelObjectMonolith::RenderMonolith() {
    MonolithRenderUtility::RenderMonolith(serializableData.monolithPointsData, cornerObjects, edgeCollider, outline,
                                          transform, true);
    // The shape is drawn on the collider's own outline, with its bands inside it. Drawn outwards from the outline
    // moved in by the contour, a wall thinner than two contours, or an edge shorter than the contour takes at its
    // corners, would turn back on itself and be drawn short of where it collides.
    shapeController->spline.points.clear();
    for (Vector2 point : MonolithUtility::GetUniquePoints(serializableData.monolithPointsData))
        shapeController->spline.points.push_back({.position = Vector3(point, 0)});
}

void LevelObjectMonolith::RepaintFillTexture(Color color, MonolithFillType type) {
    // A type without a row leaves the fill texture null, and the colour is set all the same.
    shapeController->Shape()->fillTexture = IngameData::Settings().monolith->GetFillTexture(type);
    shapeController->fillColor = color;
}

void LevelObjectMonolith::RepaintEdgeTexture(Color color) {
    // Only the first angle range gets the contour sprite. The shape must have at least one range,
    // as at() throws on an empty list.
    shapeController->Shape()->angleRanges.at(0).sprite = IngameData::Settings().monolith->GetMonolithConturSprite();
    shapeController->edgeColor = color;
}

// The caller gets a reference to the member, so what it sees changes with the next SetData or
// RenderMonolith.
const Spline& LevelObjectMonolith::GetSpline() const {
    return outline;
}

}  // namespace Inkvale
