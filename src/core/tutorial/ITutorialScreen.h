#pragma once

#include "core/tutorial/TutorialType.h"
#include "engine/base/Callback.h"

namespace Inkvale {

/// A screen that can run a tutorial.
class ITutorialScreen {
public:
    virtual ~ITutorialScreen() = default;

    virtual void Initialize(TutorialType type, Callback<> completeTutorialCallback) = 0;
};

}  // namespace Inkvale
