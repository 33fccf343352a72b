#pragma once

namespace Inkvale {

void RegisterHappyHoursTypes();

}  // namespace Inkvale
