#pragma once

namespace Inkvale {

class BakeContext;

/// Rasterises the SVG files under art/ into atlases.
void BakeArt(BakeContext& context);

}  // namespace Inkvale
