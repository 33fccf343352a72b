#pragma once

namespace Inkvale {

void RegisterConsentTypes();

}  // namespace Inkvale
