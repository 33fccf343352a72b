#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale::UiKit {

/// An overlay that fades in and out to cover a change of screens.
class AbstractTransitionView : public Behaviour {
public:
    /// Changes when a fade is asked for, not when it ends.
    virtual bool IsFadedIn() const = 0;
    virtual void Initialize() {}
    virtual void FadeIn(Callback<> callback) = 0;
    virtual void FadeOut(Callback<> callback) = 0;
};

}  // namespace Inkvale::UiKit
