/*
 * Defines the entry that places a handler in the lifecycle order and the interface of the list
 * that holds such entries.
 */
#pragma once

#include <memory>
#include <optional>

#include "framework/host/AppHostLayer.h"
#include "framework/host/IAppLifecycleHandler.h"

namespace Inkvale::Framework {

// Two descriptors are equal only if they hold the same handler object, layer and order.
struct AppLifecycleHandlerDescriptor {
    bool operator==(const AppLifecycleHandlerDescriptor&) const = default;

    std::shared_ptr<IAppLifecycleHandler> handler;
    AppHostLayer layer = AppHostLayer::Application;
    int order = 0;
};

/// Owns the lifecycle handlers, each once. Changes made during a pass take effect at its end, removals first.
class IAppLifecycleDispatcher {
public:
    using Descriptor = AppLifecycleHandlerDescriptor;

    virtual ~IAppLifecycleDispatcher() = default;

    virtual int Count() const = 0;
    virtual void Add(const Descriptor& descriptor) = 0;
    virtual void Remove(const Descriptor& descriptor) = 0;
    virtual std::optional<Descriptor> TryGetDescriptor(const IAppLifecycleHandler& handler) const = 0;

    void Remove(const IAppLifecycleHandler& handler) {
        // Looks up the layer and order the handler was added with; an unknown handler changes
        // nothing.
        if (const auto descriptor = TryGetDescriptor(handler)) Remove(*descriptor);
    }
    bool Contains(const Descriptor& descriptor) const {
        // The same handler under another layer or order gives false, as does a null handler.
        return descriptor.handler && TryGetDescriptor(*descriptor.handler) == descriptor;
    }
    bool Contains(const IAppLifecycleHandler& handler) const { return TryGetDescriptor(handler).has_value(); }
};

}  // namespace Inkvale::Framework
