#pragma once

namespace Inkvale::Framework {

/// A higher layer starts earlier and stops later. Any value may be used.
enum class AppHostLayer { Application = 0, PreApplication = 10, PostInternal = 90, Internal = 100, Default = 0 };

}  // namespace Inkvale::Framework
