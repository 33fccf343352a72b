#pragma once

namespace Inkvale::UiKit {

void RegisterBuilderTypes();

}  // namespace Inkvale::UiKit
