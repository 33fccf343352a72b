#pragma once

namespace Inkvale {

/// Makes the views, widgets and managers of this folder known to content.
void RegisterPresentationTypes();

}  // namespace Inkvale
