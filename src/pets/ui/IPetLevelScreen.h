#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class AnimatorScreen;
class SceneObject;

/// What the pets need of the in-level screen: the call button, from which a called pet sets out, to which the souls
/// of killed enemies fly and at which the lessons point, and the place where the bonus level's slow motion shows. The
/// in-level screen implements it.
class IPetLevelScreen {
public:
    virtual ~IPetLevelScreen() = default;

    virtual Vector3 SlowmoVfxPosition() const = 0;
    /// Of the button from which a called pet sets out.
    virtual Vector3 PetStartPosition() const = 0;
    virtual SceneObject* CallPetButtonMainRoot() const = 0;
    virtual bool IsCallPetButtonAvailable() const = 0;

    /// What `screen` offers the pets, or null when it is none or offers nothing.
    static IPetLevelScreen* Of(AnimatorScreen* screen);
    /// The loaded in-level screen when it offers this, or null.
    static Ref<AnimatorScreen> FindLoaded();
};

}  // namespace Inkvale
