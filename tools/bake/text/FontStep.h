#pragma once

namespace Inkvale {

class BakeContext;

/// Copies the installed font files that the fonts under fonts/ name.
void BakeFonts(BakeContext& context);

}  // namespace Inkvale
