#pragma once

namespace Inkvale {

void RegisterMonopolyTypes();

}  // namespace Inkvale
