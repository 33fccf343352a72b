#pragma once

namespace Inkvale {

/// The levels of detail of the art that a screen of this height cannot show: each halves the texels that the
/// renderer samples and keeps. The window and the driver's pictures both draw at it, so that they look alike.
int SkippedTextureLevels(int screenHeight);

}  // namespace Inkvale
