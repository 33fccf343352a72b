#pragma once

#include <vector>

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Routine.h"
#include "levels/model/LevelObject.h"

namespace Inkvale {

class LineRenderer;
class Renderer;
class Rigidbody2D;
class SceneObject;
class Transform;
struct LevelObjectData;

/// A plank that travels along a track from the start of the game, turning towards each point's rotation. Blocked for a
/// second, it turns back or gives up.
class DynamicPlank final : public LevelObject {
public:
    /// What it does at the last point: stop, go back, or go on to the first.
    INKVALE_MEMBER_ENUM(CycleType, None = 0, YoYo = 1, Circle = 2);

    struct PathPoint {
        void Fields(FieldVisitor& visit);

        /// In the world.
        Vector3 position;
        Vector3 rotation;
    };
    struct SerializableData {
        void Fields(FieldVisitor& visit);

        CycleType cycleType = CycleType::None;
        float speed = 0;
        /// The points after the start.
        std::vector<PathPoint> path;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckData(const LevelObjectData& data) const override;
    void SetData(const LevelObjectData& data) override;
    void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) override;
    void FinishGame() override;

private:
    void Awake() override;
    void FixedUpdate() override;
    void GetPhysicalBody() override { rigidbody2D = body; }

    void CreateTrack();
    void Init();
    Routine Move();
    void MoveToNextPoint();
    void StepTowardsTarget();

    Ref<Rigidbody2D> body;
    Ref<Renderer> bodyGears;
    Ref<LineRenderer> wayRendererTemplate;
    /// For the ends of the track, and for its other points.
    Ref<SceneObject> waysGearTemplateM;
    Ref<SceneObject> waysGearTemplateS;
    Vector3 wayOffset;
    Vector3 gearOffset;

    /// Here the path begins with the start.
    SerializableData route;
    std::vector<Ref<SceneObject>> trackObjects;
    int previousPathPointIndex = 0;
    int nextPathPointIndex = 0;
    bool isMovingForward = true;
    RoutineHandle movementRoutine;
};

}  // namespace Inkvale
