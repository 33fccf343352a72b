#pragma once

#include <stdexcept>

/// The misuses of `Initialize` and `Deinitialize`.
namespace Inkvale {

/// An object was left without `Deinitialize`.
struct DeinitializeRequiredException : std::logic_error {
    using std::logic_error::logic_error;
};

/// An object was used without `Initialize`.
struct InitializeRequiredException : std::logic_error {
    using std::logic_error::logic_error;
};

/// `Deinitialize` ran twice in a row.
struct MultipleDeinitializeException : std::logic_error {
    using std::logic_error::logic_error;
};

/// `Initialize` ran twice in a row.
struct MultipleInitializeException : std::logic_error {
    using std::logic_error::logic_error;
};

/// An object that must be tracked has no tracker.
struct TrackingRequiredException : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace Inkvale
