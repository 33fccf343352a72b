/*
 * Builds a readable label for a splash slot from its description, size and orientation, leaving
 * out a blank description, an unfixed size and the Universal orientation.
 */
#include "framework/host/utilities/PlatformSplash.h"

#include "foundation/text/StringExtension.h"

namespace Inkvale::Framework {

std::string PlatformSplash::ToString() const {
    std::string details = HasFixedSize() ? fmt::format("{0}x{1}", width, height) : "";
    // The comma is added only after a size: a Portrait slot with no description and width 0 gives
    // "(Portrait)".
    if (orientation != PlatformSplashOrientation::Universal)
        details += (details.empty() ? "" : ", ") + EnumName(orientation);
    const std::string label = StringExtension::Trim(description).empty() ? "" : description + " ";
    return details.empty() ? label : fmt::format("{}({})", label, details);
}

}  // namespace Inkvale::Framework
