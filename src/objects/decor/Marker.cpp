/*
 * Reads the marker's type from the info in its level data, after the base class has taken its
 * share; CheckData checks the same structure without storing anything.
 */
#include "objects/decor/Marker.h"

#include "engine/base/Fields.h"
#include "levels/data/LevelObjectData.h"

namespace Inkvale {

void Marker::SerializableData::Fields(FieldVisitor& visit) {
    visit("type", type);
}

void Marker::CheckData(const LevelObjectData& data) const {
    data.CheckInfo<SerializableData>();
}

void Marker::SetData(const LevelObjectData& data) {
    LevelObject::SetData(data);
    type = data.ReadInfo<SerializableData>().type;
}

}  // namespace Inkvale
