#pragma once

#include "engine/base/Json.h"

/// Composes JSON content from other files: "extends", "params" and "with", and "set". See docs/content.md.
namespace Inkvale::Document {

/// The file with everything that it extends merged in. Throws `ContentError` or `JsonError`.
Json Load(std::string_view path);
/// Lays `over` on `base`: objects merge by member, "children" by name, and everything else is replaced.
void Merge(Json& base, Json over);
/// The last part of a path.
std::string_view NameOf(std::string_view path);

}  // namespace Inkvale::Document
