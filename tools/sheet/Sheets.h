#pragma once

#include <filesystem>
#include <string_view>

namespace Inkvale {

/// The contact sheets of the game's looks: each writes one PNG a thing into a folder, named for it, and prints the
/// file names in the order in which the catalogues list them.
namespace Sheets {

/// Every outfit as a level shows it, in red, blue and green, with the starting bow.
void Outfits(const std::filesystem::path& folder);
/// Every pet idle, flying, shooting and cheering.
void Pets(const std::filesystem::path& folder);
/// Every prop whole, a moment after a blow broke it and as a laser burns it, in the level that holds one of each.
void Props(const std::filesystem::path& folder);
/// Every effect key at the moment in its first one and a half seconds when it covers the most.
void Effects(const std::filesystem::path& folder);

/// Runs the sheet of that name; false for an unknown one.
bool Draw(std::string_view name, const std::filesystem::path& folder);

}  // namespace Sheets
}  // namespace Inkvale
