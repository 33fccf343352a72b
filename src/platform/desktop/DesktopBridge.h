#pragma once

#include "engine/base/Object.h"
#include "platform/bridge/TableBridge.h"

namespace Inkvale {

/// The native side as a device without a store account or Play Games would answer. Every callback is answered, on the
/// main thread. Each native class is one Add method, called by the constructor.
class DesktopBridge final : public Object, public TableBridge {
public:
    DesktopBridge();

private:
    void AddSystem();
    void AddActivity();
    void AddAttribution();
    void AddReachability();
    void AddPlayGames();
    void AddSavedGames();
    void AddFramework();

    /// For a method that only answers its last argument, a callback, in the next frame.
    void AddAnswer(std::string_view className, std::string_view method, NativeValue answer);

    void Notices_OnVisibilityChanged(bool isVisible);
    void Network_OnChanged();

    NativeValue visibilityCallback;
    NativeValue reachabilityCallback;
    NativeValue savedCallback;
    NativeValue loadedCallback;
};

}  // namespace Inkvale
