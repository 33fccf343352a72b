#pragma once

#include <vector>

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Color.h"
#include "engine/render/shapes/Spline.h"
#include "levels/model/LevelObject.h"
#include "levels/monolith/PointData.h"
#include "levels/settings/ColorProfilesSettings.h"

namespace Inkvale {

class CornerGraphic;
class EdgeCollider2D;
class SpriteShapeRenderer;
class Transform;
struct LevelObjectData;

/// A wall: an outline with an edge collider, drawn in the colours of the level's chapter.
class LevelObjectMonolith final : public LevelObject {
public:
    struct SerializableData {
        void Fields(FieldVisitor& visit);

        std::vector<PointData> monolithPointsData;
        bool isOpedEnded = false;
    };

    /// For tools that paint walls themselves: a part that is switched on keeps its look at the start of a game.
    struct PaintSwitches {
        bool useColoredFillTexture = false;
        bool useColoredEdgeTexture = false;
    };
    static PaintSwitches& Switches() { return ClassWide<PaintSwitches>(); }

    void Fields(FieldVisitor& visit) override;
    void CheckData(const LevelObjectData& data) const override;
    void SetData(const LevelObjectData& data) override;
    void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) override;
    void FinishGame() override;
    void StartMoving() override;

    void RenderMonolith();
    void RepaintFillTexture(Color color, MonolithFillType type);
    void RepaintEdgeTexture(Color color);

    /// It lies one contour inside the collider, and is empty until the game starts. The shape is not drawn on it.
    const Spline& GetSpline() const;
    const Ref<EdgeCollider2D>& MonolithCollider() const { return edgeCollider; }

private:
    Ref<SpriteShapeRenderer> shapeController;
    Ref<EdgeCollider2D> edgeCollider;
    std::vector<Ref<CornerGraphic>> cornerObjects;
    SerializableData serializableData;
    Spline outline;
};

}  // namespace Inkvale
