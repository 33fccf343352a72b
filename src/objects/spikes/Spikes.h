#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class LevelObject;
struct LevelObjectData;

/// A strip of spike tiles, as wide as its record says. It can be fixed to another prop, whose fate it then shares.
class Spikes final : public PhysicalLevelObject {
public:
    static constexpr float TileWidth = 13.4f;

    void CheckData(const LevelObjectData& data) const override;
    void SetData(const LevelObjectData& data) override;
    void SetLinks(const std::vector<Ref<LevelObject>>& linkedObjects) override;

    /// Gives it the colour of the walls' edges.
    void ChangeSpriteColor();
    /// Set only on spikes that belong to a wall.
    const std::optional<Color>& GetColor() const { return color; }
    /// Plays the effect on every tile; the caller returns them to their pool.
    std::vector<HeldEffect> PlayFx(const std::string& fxKey);

    float Width() const;
    int TileCount() const;
    /// Along the sprite's own x axis.
    float TileCenter(int index) const;

    Event<PhysicalLevelObject*> OnShouldConnectObject;

private:
    std::optional<Color> color;
};

}  // namespace Inkvale
