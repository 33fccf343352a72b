#pragma once

#include <string_view>

#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class AnimatorScreen;
class LevelTarget;

/// The flight of one killed enemy's soul from its head to the pet's button. It starts when it is made.
class SoulTrail final : public Object, public IDeinitializable {
public:
    static inline Event<SoulTrail*> OnMoveFinished;

    /// From the target's head to the pets' button on the in-level screen. Without a target, or one without a head, it
    /// is finished and done at once.
    SoulTrail(AnimatorScreen* screen, LevelTarget* target);

    void Deinitialize() override;
    bool IsMoveFinished() const { return isMoveFinished; }
    /// Its effect is gone.
    bool IsDone() const { return isDone; }

private:
    static constexpr std::string_view headLimbName = "head";
    static constexpr int SortingOffset = 9;
    /// Seconds that the effect stays after the flight, for its particles to die.
    static constexpr float TailDuration = 0.5f;

    void FinishMove();

    HeldEffect handler;
    bool isMoveFinished = false;
    bool isDone = false;
};

}  // namespace Inkvale
