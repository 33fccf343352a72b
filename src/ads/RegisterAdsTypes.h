#pragma once

namespace Inkvale {

/// Makes the ads' components and services known to content.
void RegisterAdsTypes();

}  // namespace Inkvale
