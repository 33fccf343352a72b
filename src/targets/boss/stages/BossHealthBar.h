#pragma once

#include <vector>

#include "core/animation/ValueAnimation.h"
#include "engine/base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class EnemyBossBase;
class LevelTarget;
class SpriteMask;
class SpriteRenderer;

/// Shows what share of its stages a boss has left. It appears with the boss, and fades once it is empty.
class BossHealthBar final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(EnemyBossBase* boss);
    void Deinitialize();

    /// From 1 to 0.
    float Fill() const;

private:
    /// It drains to the left whichever way the boss faces.
    void LateUpdate() override { transform->SetRotation({}); }

    /// A move that is still running jumps to its end first.
    void PlayOnHitAnimation(float endFillValue, Callback<> callback = nullptr);
    void SetFill(float value);
    void SetRenderersAlpha(float value);
    void Boss_OnAppeared();
    void Boss_OnDefeated();
    void Stage_OnShouldChangeStage(int stage, LevelTarget*);

    /// It pivots at its left end.
    Ref<SpriteMask> barFillMask;
    FactorAnimation healthBarAnimation;
    std::vector<Ref<SpriteRenderer>> renderers;
    FactorAnimation healthBarFadeAnimation;
    FactorAnimation healthBarAppearAnimation;
    Ref<EnemyBossBase> enemyBoss;
};

}  // namespace Inkvale
