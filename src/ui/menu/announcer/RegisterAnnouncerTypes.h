#pragma once

namespace Inkvale {

void RegisterAnnouncerTypes();

}  // namespace Inkvale
