#pragma once

#include "engine/base/Object.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

/// A controller that takes part only in the levels for which it says that it is enabled.
class SwitchableLevelController : public Object, public ILevelController {
public:
    void Initialize() override {
        if (IsControllerEnabled()) CustomInitialize();
    }
    void Deinitialize() override {
        if (IsControllerEnabled()) CustomDeinitialize();
    }

    virtual bool IsControllerEnabled() const = 0;

protected:
    virtual void CustomInitialize() = 0;
    virtual void CustomDeinitialize() = 0;
};

}  // namespace Inkvale
