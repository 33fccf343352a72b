#pragma once

namespace Inkvale {

/// Names the helper library's class of small utilities, for PnAndroidJavaSingletone.
struct Utilities {};

}  // namespace Inkvale
