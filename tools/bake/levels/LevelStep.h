#pragma once

namespace Inkvale {

class BakeContext;

/// Turns each file under `levels/` into a header, a body and a solution.
void BakeLevels(BakeContext& context);
/// Holds each baked level against the templates of its objects.
void CheckLevels(BakeContext& context);

}  // namespace Inkvale
