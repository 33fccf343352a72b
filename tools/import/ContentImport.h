#pragma once

#include <filesystem>

#include "engine/base/Future.h"
#include "import/SkinCatalogue.h"

namespace Inkvale {

/// Brings one catalogue's files up to date with its tab. A failed download or a bad row fails the future and changes no
/// file.
class ContentImport final : public Object {
public:
    ContentImport(const SkinCatalogue& catalogue, std::filesystem::path projectRoot)
        : catalogue(catalogue), projectRoot(std::move(projectRoot)) {}

    /// Replaces the generated tables. A skin that is new to the enumeration is skipped until the tool is rebuilt.
    Future<> ReimportContent();
    /// Only extends the enumeration. Saves hold its values, so members are appended and never renumbered.
    Future<> RefreshFromMenuItem();

private:
    Future<std::vector<SheetRow>> DownloadRows() const;
    void ExtendEnumeration(const std::vector<SheetRow>& rows) const;

    const SkinCatalogue& catalogue;
    std::filesystem::path projectRoot;
};

}  // namespace Inkvale
