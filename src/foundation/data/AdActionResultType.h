#pragma once

#include "engine/base/Enum.h"

namespace Inkvale {

/// How an attempt to show an ad ended.
INKVALE_ENUM(AdActionResultType, Error = 0, Success = 1, Skip = 2, NoInternet = 3, NotAvailable = 4, Click = 5);

}  // namespace Inkvale
