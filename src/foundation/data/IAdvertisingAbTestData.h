#pragma once

#include "foundation/data/IAbTestData.h"

namespace Inkvale {

/// An A/B record that is handed to the ad manager, which picks the kinds it knows.
class IAdvertisingAbTestData : public IAbTestData {};

}  // namespace Inkvale
