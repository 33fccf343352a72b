#pragma once

namespace Inkvale {

void RegisterAnalyticsTypes();

}  // namespace Inkvale
