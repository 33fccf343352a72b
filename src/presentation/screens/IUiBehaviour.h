#pragma once

#include "core/lifecycle/IDeinitializable.h"

namespace Inkvale {

/// One look of a screen that has several. The screen keeps an object for each, and enables one at a time.
class IUiBehaviour : public IDeinitializable {
public:
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void InitializeButtons() = 0;
    virtual void DeinitializeButtons() = 0;
};

}  // namespace Inkvale
