#pragma once

namespace Inkvale {

/// Makes the components and settings of pets, coins and bonus levels known to content.
void RegisterPetsTypes();

}  // namespace Inkvale
