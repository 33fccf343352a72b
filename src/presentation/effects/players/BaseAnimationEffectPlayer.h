#pragma once

#include <string>

#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class ISkeletonAnimation;
class TrackEntry;
class Transform;
struct SkeletonEvent;

/// Plays an effect whenever a skeleton's animation sends a named event, between `Initialize` and `Deinitialize`.
class BaseAnimationEffectPlayer : public Object {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize();
    void Deinitialize();
    void SetSortingOrders(int order);

    std::string eventName;
    Ref<Transform> fxRoot;
    /// Shows the shine of an open chest, whatever `fxKey` is, and holds it.
    bool isLoop = false;
    std::string fxKey;

protected:
    virtual ISkeletonAnimation* Animation() const = 0;
    virtual void LogCannotStart() const = 0;
    virtual void RaiseEventHappend() = 0;

private:
    void AnimationState_Event(TrackEntry* entry, const SkeletonEvent& event);

    HeldEffect handler;
};

}  // namespace Inkvale
