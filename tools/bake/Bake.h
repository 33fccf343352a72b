#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace Inkvale {

/// Turns the content folder into the assets folder, redoing only what has changed. Answers the refusals, each as
/// "file: place: reason"; none means success.
std::set<std::string> Bake(const std::filesystem::path& content, const std::filesystem::path& assets,
                           const std::filesystem::path& cache);

}  // namespace Inkvale
