#pragma once

namespace Inkvale {

void RegisterMenuTypes();

}  // namespace Inkvale
