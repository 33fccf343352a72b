#pragma once

namespace Inkvale {

void RegisterTargetsTypes();

}  // namespace Inkvale
