#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/LevelState.h"
#include "foundation/collections/ArrayExtension.h"
#include "targets/LevelTargetComponent.h"
#include "targets/animation/EnemyAnimationNames.h"

namespace Inkvale {

class AnimationState;
class LevelTarget;
class TrackEntry;

/// Drives a figure's skeleton from what happens in the level: idling, panic, pain, burning and the level's end.
class LevelTargetAnimation : public LevelTargetComponent {
public:
    explicit LevelTargetAnimation(EnemyAnimationNames* animationNames) : animationNames(animationNames) {}

    void Initialize(LevelTarget* target) override;
    void Enable() override;
    void Disable() override;

protected:
    static constexpr int MainIndex = 0;
    static constexpr int FaceIndex = 1;
    static constexpr int ColorIndex = 3;

    /// Any element; an empty one for an empty list.
    template <class T>
    static T Pick(const std::vector<T>& list) {
        return list.empty() ? T{} : ArrayExtension::RandomObject(list);
    }

    /// What it loops when the player has lost.
    virtual std::string CharacterLoseAnimation() const { return Pick(animationNames->danceAnimations); }
    virtual bool CanFinishPanicAnimation() const { return !isCharacterAimingAtEnemy; }
    virtual void Level_OnLevelStateChanged(LevelState state);

    /// A ragdoll plays only faces and colours.
    void PlayAnimation(std::string_view name, bool isLoop, int index);
    void AddAnimation(std::string_view name, bool isLoop, int index, float delay = 0);
    /// 0 for a clip that the rig lacks.
    float Duration(std::string_view name) const;
    void ClearTracks();
    void ClearAnimationState();
    void ApplyNow();

    void PlayPanicAnimation();
    void PlayBurnAnimation();
    void EnablePanicOnAim();
    void DisableOnAimAnimations();

    Ref<EnemyAnimationNames> animationNames;

private:
    AnimationState* State() const;
    void PlayComplex(const EnemyAnimationNames::ComplexAnimation& animation, int index);
    void CountIdle();
    void State_OnComplete(TrackEntry* entry);
    void LevelTarget_OnShouldApplyRagdoll();
    void Aiming_OnAimAtEnemy(LevelTarget* target);

    int idlesCountForSpecialIdle = 0;
    int idlesCount = 0;
    /// Both are set only while they play.
    std::string specialIdleName;
    std::optional<EnemyAnimationNames::ComplexAnimation> panicAnimation;
    bool isCharacterAimingAtEnemy = false;
};

}  // namespace Inkvale
