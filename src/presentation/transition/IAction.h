#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

/// Something that takes a while and says when it is over.
class IAction {
public:
    virtual ~IAction() = default;
    virtual void Run(Callback<> ended) = 0;
};

}  // namespace Inkvale
