#pragma once

#include <functional>

#include "framework/host/AggregateException.h"
#include "framework/host/IAppLifecycleDispatcher.h"

namespace Inkvale::Framework {

/// Walks the handlers. Forward is the highest layer first and, within a layer, the lowest order first.
class AppLifecycleDispatcher final : public IAppLifecycleDispatcher {
public:
    using Action = std::function<void(IAppLifecycleHandler&)>;
    using IAppLifecycleDispatcher::Remove;

    int Count() const override { return static_cast<int>(descriptors.size()); }
    void Add(const Descriptor& descriptor) override;
    void Remove(const Descriptor& descriptor) override;
    std::optional<Descriptor> TryGetDescriptor(const IAppLifecycleHandler& handler) const override;

    /// In these two a handler's error ends the pass and reaches the caller.
    void EnumerateForward(const Action& action) { Enumerate(descriptors.begin(), descriptors.end(), action); }
    void EnumerateBackward(const Action& action) { Enumerate(descriptors.rbegin(), descriptors.rend(), action); }
    void EnumerateBackwardSafely(const Action& action, Errors& errors);

    /// Passes nest; the queued changes are applied when the outermost ends.
    void BeginEnumerate() { ++passDepth; }
    void EndEnumerate();

private:
    void Enumerate(auto first, auto last, const Action& action) {
        if (!action) return;
        BeginEnumerate();
        try {
            for (; first != last; ++first) action(*first->handler);
        } catch (...) {
            EndEnumerate();
            throw;
        }
        EndEnumerate();
    }

    std::vector<Descriptor> descriptors;
    std::vector<Descriptor> descriptorsToAdd;
    std::vector<Descriptor> descriptorsToRemove;
    int passDepth = 0;
};

}  // namespace Inkvale::Framework
