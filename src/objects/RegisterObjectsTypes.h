#pragma once

namespace Inkvale {

/// Makes the props, walls and other objects of a level, their components and their settings known to content.
void RegisterObjectsTypes();

}  // namespace Inkvale
