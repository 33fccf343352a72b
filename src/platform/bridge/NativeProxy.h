#pragma once

#include <string>
#include <string_view>

#include "platform/bridge/NativeValue.h"

namespace Inkvale {

/// An object of ours that implements an interface of the native side, which keeps it alive and calls it back.
class NativeProxy {
public:
    explicit NativeProxy(std::string interfaceName) : interfaceName(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;

    const std::string& InterfaceName() const { return interfaceName; }

    /// Raises for a method or an argument list that the proxy does not implement.
    virtual void Invoke(std::string_view method, const NativeArguments& arguments) = 0;

private:
    std::string interfaceName;
};

}  // namespace Inkvale
