#pragma once

namespace Inkvale {

/// The league's settings and its stored records.
void RegisterLeagueTypes();

}  // namespace Inkvale
