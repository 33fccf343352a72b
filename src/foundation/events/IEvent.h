#pragma once

namespace Inkvale {

/// Marks a class as a notice for the EventAggregator.
struct IEvent {};

}  // namespace Inkvale
