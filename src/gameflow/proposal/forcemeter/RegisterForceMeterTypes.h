#pragma once

namespace Inkvale {

void RegisterForceMeterTypes();

}  // namespace Inkvale
