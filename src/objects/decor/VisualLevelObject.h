/*
 * Declares a decor object that keeps its saved record in loadedData and applies it to one sprite
 * renderer.
 */
#pragma once

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"
#include "engine/base/ClassWide.h"
#include "levels/model/LevelObject.h"

namespace Inkvale {

class SpriteRenderer;
class Transform;
struct LevelObjectData;

/// A decor sprite, chosen by the level's weapon. It is hidden unless a tool switches its group on.
class VisualLevelObject final : public LevelObject {
public:
    struct SerializableData {
        void Fields(FieldVisitor& visit);

        int spriteIndex = 0;
        int sortingOrder = 0;
    };
    // Changing a switch touches no renderer by itself; RefreshVisualUa has to run on each object
    // that should follow it.
    struct DecalSwitches {
        bool shouldShowMonolithDecalsUa = false;
        bool shouldShowLevelDecalsUa = false;
    };

    // Handed out as a mutable reference, so the same call serves to read a switch and to set it.
    static DecalSwitches& Switches() { return ClassWide<DecalSwitches>(); }

    void Fields(FieldVisitor& visit) override;
    void CheckData(const LevelObjectData& data) const override;
    void SetData(const LevelObjectData& data) override;
    void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) override;

    void InitializeSprite(WeaponType weaponType);
    void RefreshVisualUa();

private:
    void FinishReturnToInitialState() override;

    Ref<SpriteRenderer> spriteRenderer;
    // Holds the defaults until SetData replaces it as a whole.
    SerializableData loadedData;
};

}  // namespace Inkvale
