#pragma once

#include <optional>

#include "core/enums/ShooterColorType.h"
#include "levels/model/ComponentLevelObject.h"

namespace Inkvale {

/// A level object that takes a colour from its record.
class ComponentLevelObjectColors : public ComponentLevelObject {
public:
    struct SerializableDataColors {
        void Fields(FieldVisitor& visit);

        ShooterColorType colorType = ShooterColorType::None;
    };

    void SetData(const LevelObjectData& data) override;
    void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) override;
    void FinishGame() override;

    /// None, with a log line, while no colour is loaded.
    virtual ShooterColorType ColorType() const;
    virtual bool ShouldLoadColorData() const { return true; }
    bool IsColorsDataLoaded() const { return loadedDataColors.has_value(); }

protected:
    void FinishReturnToInitialState() override;
    virtual void RefreshVisualColor() = 0;

private:
    std::optional<SerializableDataColors> loadedDataColors;
};

}  // namespace Inkvale
