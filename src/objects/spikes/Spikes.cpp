/*
 * Loads a strip and measures it. The sprite's width is the one source for the tile count, the tile
 * centres and the places of effects, so those are right only after SetData has copied the record's
 * width there. SetLinks passes a linked prop on through OnShouldConnectObject, and the listener
 * does the joining.
 */
#include "objects/spikes/Spikes.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/data/LevelObjectData.h"
#include "levels/model/LevelObject.h"
#include "levels/settings/ColorProfilesSettings.h"
#include "objects/ObjectEffects.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

void Spikes::CheckData(const LevelObjectData& data) const {
    PhysicalLevelObject::CheckData(data);
    // A width that is no whole multiple of a tile passes; TileCount rounds it.
    if (data.ReadInfo<SerializableData>().width < TileWidth)
        throw ContentError("spikes need a width of 13.4 for each tile");
}

void Spikes::SetData(const LevelObjectData& data) {
    PhysicalLevelObject::SetData(data);
    if (PhysicalData().shapeType == PhysicalLevelObjectShapeType::Spikes &&
        PhysicalData().type == PhysicalLevelObjectType::Monolit) {
        ChangeSpriteColor();
    }
    if (const std::optional<SerializableData>& loaded = LoadedData()) GetSpriteRenderer()->size.x = loaded->width;
}

void Spikes::SetLinks(const std::vector<Ref<LevelObject>>& linkedObjects) {
    PhysicalLevelObject::SetLinks(linkedObjects);
    if (!IsLinkedObjectsPart()) return;

    for (const Ref<LevelObject>& linked : linkedObjects) {
        // Returns after the first prop, so later links are not looked at.
        if (PhysicalLevelObject* prop = linked.As<PhysicalLevelObject>()) return OnShouldConnectObject.Raise(prop);
        CustomDebug::Log("Not implemented logic for links");
    }
}

void Spikes::ChangeSpriteColor() {
    const int profileIndex = GameServices::Instance()->LevelEnvironment()->Context()->colorProfileIndex;
    color = IngameData::Settings().colorProfilesSettings->GetProfile(profileIndex).monolithEdgeColor;
    GetSpriteRenderer()->color = *color;
}

std::vector<HeldEffect> Spikes::PlayFx(const std::string& fxKey) {
    Transform* strip = GetSpriteRenderer()->transform;
    std::vector<HeldEffect> effects;
    effects.reserve(TileCount());
    for (int tile = 0; tile < TileCount(); ++tile) {
        effects.push_back(ObjectEffects::Play(fxKey, strip->TransformPoint(Vector3(TileCenter(tile), 0, 0)),
                                              strip->Rotation(), strip));
    }
    return effects;
}

float Spikes::Width() const {
    return GetSpriteRenderer()->size.x;
}

int Spikes::TileCount() const {
    // Rounded rather than cut, since a float division that should give 3 may land just below it
    // and would lose a tile.
    return RoundToInt(Width() / TileWidth);
}

float Spikes::TileCenter(int index) const {
    // Centres lie evenly about the sprite's origin. For a width of 40.2 the shift is (13.4 - 40.2)
    // / 2 = -13.4, which puts tiles 0, 1 and 2 at -13.4, 0 and 13.4.
    return static_cast<float>(index) * TileWidth + (TileWidth - Width()) / 2;
}

}  // namespace Inkvale
