#pragma once

#include "foundation/events/IEvent.h"

namespace Inkvale {

/// The player has asked for their personal data to be deleted.
struct PrivacyPersonalDataDeletingDetected : IEvent {};

/// The first consent popup may be shown.
struct PrivacyFirstGdprPopupReadyToShow : IEvent {};

}  // namespace Inkvale
