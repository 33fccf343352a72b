#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Transform;

/// A banner of a screen, which pops up when something happens and goes again when its animation ends. A subclass
/// listens to its trigger from its construction on, and calls `Ready`.
class Announcer : public Object, public IDeinitializable {
public:
    virtual void Show();
    void Hide();
    void Deinitialize() override;

    /// Asks its `AnnouncerHandler` to show it.
    Event<Announcer*> OnReady;

protected:
    /// The effect, if any, plays at the banner whenever it is shown.
    Announcer(Transform* animatable, const VectorAnimation& animation, std::string_view effectKey = {});

    void Ready() { OnReady.Raise(this); }

private:
    void SetScale(Vector3 scale);

    Ref<Transform> animatedObject;
    VectorAnimation animation;
    std::string effectKey;
};

}  // namespace Inkvale
