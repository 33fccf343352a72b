#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "presentation/lines/LineFx.h"

namespace Inkvale {

enum class PhysicalLevelObjectShapeType;
enum class PhysicalLevelObjectSizeType;
class PhysicalLevelObjectData;

/// The reach and look of lasers, and how props burn in them.
class LaserSettings final : public Asset {
public:
    struct PhysicalObjectEffectsData {
        void Fields(FieldVisitor& visit);

        PhysicalLevelObjectSizeType objectSizeType{};
        PhysicalLevelObjectShapeType objectShapeType{};
        std::string destroyEffectKey;
        std::string destroyEndEffectKey;
    };

    void Fields(FieldVisitor& visit) override;

    /// Both log a prop that no row matches, and give an empty key.
    std::string GetDestroyEffect(const PhysicalLevelObjectData& physicalData) const;
    std::string GetDestroyEndEffect(const PhysicalLevelObjectData& physicalData) const;

    /// The ray's length when nothing stops it.
    float defaultRayDistance = 0;
    float shotRendererWidth = 0;
    /// How far beyond the ray's end its sparks sit.
    float collisionFxOffset = 0;
    /// What a burning prop fades to.
    Color laserHittedEndColor = Color::Black();
    LineFx::Settings startLineFxSettings;
    LineFx::Settings rayLineFxSettings;

private:
    const PhysicalObjectEffectsData* FindEffects(const PhysicalLevelObjectData& physicalData) const;

    std::vector<PhysicalObjectEffectsData> effectsData;
};

}  // namespace Inkvale
