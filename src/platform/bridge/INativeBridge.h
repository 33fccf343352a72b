#pragma once

#include <string_view>

#include "platform/bridge/NativeValue.h"

namespace Inkvale {

/// The way to the classes of the phone's own runtime. Classes go by their full names; an unknown name raises.
class INativeBridge {
public:
    virtual ~INativeBridge() = default;

    virtual NativeValue CallStatic(std::string_view className, std::string_view method,
                                   const NativeArguments& arguments = {}) = 0;
    virtual NativeValue GetStatic(std::string_view className, std::string_view field) = 0;

    /// A thread other than the main one must be attached while it calls.
    virtual void AttachCurrentThread() = 0;
    virtual void DetachCurrentThread() = 0;
};

}  // namespace Inkvale
