#pragma once

namespace Inkvale {

class BakeContext;

/// Copies the JSON content without its comments, and makes each row of a table a file of its own.
void BakeDocuments(BakeContext& context);

/// Loads every baked JSON file as the game would, links included, and runs its own checks.
void CheckDocuments(BakeContext& context);

}  // namespace Inkvale
