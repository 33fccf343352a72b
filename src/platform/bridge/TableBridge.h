#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/bridge/INativeBridge.h"

namespace Inkvale {

/// A native bridge whose classes are a table of C++ handlers: the desktop's, and the one that tests script.
/// Fill it before the first call; after that it may be called from any thread.
class TableBridge : public INativeBridge {
public:
    using Handler = std::function<NativeValue(const NativeArguments&)>;

    /// Each replaces an earlier entry of the same name.
    void Add(std::string_view className, std::string_view method, Handler handler);
    /// For a method with no result.
    void AddAction(std::string_view className, std::string_view method,
                   std::function<void(const NativeArguments&)> action);
    /// For a field, or a method whose answer never changes. With no answer given, the method does nothing.
    void AddConstant(std::string_view className, std::string_view member, NativeValue answer = {});

    NativeValue CallStatic(std::string_view className, std::string_view method,
                           const NativeArguments& arguments = {}) override;
    NativeValue GetStatic(std::string_view className, std::string_view field) override;
    void AttachCurrentThread() override {}
    void DetachCurrentThread() override {}

private:
    std::map<std::string, Handler> handlers;
};

}  // namespace Inkvale
