#pragma once

#include <string>
#include <vector>

#include "core/lifecycle/ILifecycleTracker.h"

namespace Inkvale {

/// Records whether its owner is initialised, and where it was last deinitialised.
class LifecycleTracker final : public ILifecycleTracker {
public:
    /// `message` identifies the owner.
    explicit LifecycleTracker(std::string message) : message(std::move(message)) {}

    void OnDestroy() override {}
    void Initialize() override;
    void Deinitialize() override;

    bool WasInitialized() const { return wasInitialized; }
    bool WasDeinitialized() const { return wasDeinitialized; }
    const std::string& Message() const { return message; }
    /// One line a frame, innermost first. The frames are named only now, since that is slow.
    std::string PreviousDeinitializeCallStack() const;

private:
    bool wasInitialized = false;
    bool wasDeinitialized = false;
    std::string message;
    std::vector<void*> deinitializeFrames;
};

}  // namespace Inkvale
