/*
 * Reads a coin's currency and amount from the level data and leaves its behaviour to three
 * components, which collect it, show it and move it. SetData must come before the components are
 * enabled, as the visual one picks its mesh and material by the currency.
 */
#include "pets/currency/CurrencyLevelObject.h"

#include "core/player/CurrencyTypeExtensions.h"
#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/meshes/MeshFilter.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/data/LevelObjectData.h"
#include "pets/currency/CoinCollectComponent.h"
#include "pets/currency/CoinLevelObjectSettings.h"
#include "pets/currency/CoinMoveComponent.h"
#include "pets/currency/CoinVisualComponent.h"

namespace Inkvale {

void CurrencyLevelObject::SerializableData::Fields(FieldVisitor& visit) {
    visit("CurrencyType", currencyType);
    visit("CurrencyCount", currencyCount);
}

void CurrencyLevelObject::Fields(FieldVisitor& visit) {
    ComponentLevelObject::Fields(visit);
    // Three of these references are handed to the components as those are made, so they must be
    // filled in before InitializeComponents first runs.
    visit("collisionNotifier", collisionNotifier);
    visit("mainCollider2D", mainCollider2D);
    visit("mainRenderer", mainRenderer);
    visit("mainMeshFilter", mainMeshFilter);
}

void CurrencyLevelObject::CheckData(const LevelObjectData& data) const {
    data.CheckInfo<SerializableData>();
}

void CurrencyLevelObject::SetData(const LevelObjectData& data) {
    ComponentLevelObject::SetData(data);
    const auto info = data.ReadInfo<SerializableData>();
    currencyType = CurrencyTypeExtensions::IsAvailableForShow(info.currencyType)
                       ? info.currencyType
                       : IngameData::Settings().coinLevelObjectSettings->mansionReplacedCurrencyType;
    currencyCount = info.currencyCount;
}

void CurrencyLevelObject::InitializeComponents() {
    if (components.empty()) {
        components = {Make<CoinCollectComponent>(collisionNotifier),
                      Make<CoinVisualComponent>(mainRenderer, mainMeshFilter), Make<CoinMoveComponent>()};
    }

    // Runs on each call, also when the components were made by an earlier one and are used again.
    for (const auto& component : components) component->Initialize(this);
}

void CurrencyLevelObject::EnableComponents() {
    EnableAll(components);
}

void CurrencyLevelObject::DisableComponents() {
    DisableAll(components);
}

}  // namespace Inkvale
