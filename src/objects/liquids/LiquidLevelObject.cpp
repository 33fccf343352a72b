/*
 * Loads a pool's size and kind, fits its collider and gradient to that size, and runs the
 * components that give it its behaviour. CheckData refuses a bad record, SetData stores and
 * applies a good one, and the component hooks build, enable and disable the set.
 */
#include "objects/liquids/LiquidLevelObject.h"

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/shapes/Spline.h"
#include "engine/render/shapes/SpriteShapeRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/data/LevelObjectData.h"
#include "objects/liquids/LiquidBackgroundIdleComponent.h"
#include "objects/liquids/LiquidComponent.h"
#include "objects/liquids/LiquidObjectsFullyCoveredComponent.h"
#include "objects/liquids/LiquidSettings.h"
#include "objects/liquids/LiquidShapeGraphicsComponent.h"
#include "objects/liquids/LiquidSlowdownComponent.h"

namespace Inkvale {

void LiquidLevelObject::SerializableData::Fields(FieldVisitor& visit) {
    visit("size", size);
    visit("type", type);
}

void LiquidLevelObject::Fields(FieldVisitor& visit) {
    ComponentLevelObject::Fields(visit);
    visit("gradientSpriteRenderer", gradientSpriteRenderer);
    visit("mainCollider2D", mainCollider2D);
    visit("collisionNotifier", collisionNotifier);
    visit("outlineShapeController", outlineShapeController);
    visit("components", components);
}

void LiquidLevelObject::CheckData(const LevelObjectData& data) const {
    const SerializableData pool = data.CheckInfo<SerializableData>();
    // Zero and negative sizes are refused, and so is a kind without a visual row. A size of 0 by
    // 50 already fails on x, before the kind is looked up.
    if (pool.size.x <= 0 || pool.size.y <= 0 || !IngameData::Settings().liquidSettings->FindVisual(pool.type)) {
        throw ContentError("a pool needs a size and a type");
    }
}

void LiquidLevelObject::SetData(const LevelObjectData& data) {
    // The record is read before the base class runs, so whatever the base call sets going already
    // sees the new size and kind.
    loadedData = data.ReadInfo<SerializableData>();
    mainCollider2D->SetSize(loadedData.size);
    gradientSpriteRenderer->size = loadedData.size;
    ComponentLevelObject::SetData(data);
}

Spline& LiquidLevelObject::GetSpline() const {
    return outlineShapeController->spline;
}

void LiquidLevelObject::InitializeComponents() {
    // The default set is made only when there are no components yet. A later initialization keeps
    // the same ones and just hands them their owner again.
    if (components.empty()) {
        components = {Make<LiquidSlowdownComponent>(), Make<LiquidObjectsFullyCoveredComponent>(),
                      Make<LiquidShapeGraphicsComponent>(), Make<LiquidBackgroundIdleComponent>()};
    }
    for (const auto& component : components) component->Initialize(this);
}

void LiquidLevelObject::EnableComponents() {
    EnableAll(components);
}

void LiquidLevelObject::DisableComponents() {
    DisableAll(components);
}

}  // namespace Inkvale
