#pragma once

namespace Inkvale {

/// The season event's settings.
void RegisterSeasonEventTypes();

}  // namespace Inkvale
