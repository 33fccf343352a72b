#pragma once

#include "engine/base/Enum.h"
#include "levels/model/LevelObject.h"

namespace Inkvale {

struct LevelObjectData;

INKVALE_ENUM(MarkerType, None = 0);

/// A picture that only stands where the level puts it.
class Marker final : public LevelObject {
public:
    struct SerializableData {
        void Fields(FieldVisitor& visit);

        MarkerType type = MarkerType::None;
    };

    void CheckData(const LevelObjectData& data) const override;
    void SetData(const LevelObjectData& data) override;

    MarkerType Type() const { return type; }

private:
    MarkerType type = MarkerType::None;
};

}  // namespace Inkvale
