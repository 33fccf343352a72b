#pragma once

#include "engine/base/Color.h"
#include "levels/model/LevelObject.h"

namespace Inkvale {

class SpriteRenderer;

/// The picture behind a level. The chapter's colour profile chooses it, not the level.
class BackgroundVisualObject final : public LevelObject {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckData(const LevelObjectData&) const override {}
    void SetData(const LevelObjectData& data) override;
    void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) override;

    /// An index without a picture changes nothing.
    void InitializeSprite(int backgroundIndex);
    void RefreshScale(bool isPortraitOrientation);
    /// Makes it a plain panel.
    void ChangeBackgroundColor(Color color, Vector2 spriteSize);

private:
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace Inkvale
