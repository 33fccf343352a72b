#pragma once

namespace Inkvale {

/// Makes the foundation's components, assets and services known to content, and joins the start of the run.
void RegisterFoundationTypes();

}  // namespace Inkvale
