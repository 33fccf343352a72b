#pragma once

#include <span>

#include "import/SheetRow.h"

namespace Inkvale {

/// How one tab of the content spreadsheet becomes the generated tables of one settings file.
struct SkinCatalogue {
    static std::span<const SkinCatalogue> All();

    std::string_view name;
    int tabId = 0;
    std::size_t headerLines = 1;
    /// The enumeration that the first cell names.
    const EnumInfo& skins;
    /// Its header, from the project's root; empty where this tab does not extend it.
    std::string_view enumerationFile;
    bool importExtendsEnumeration = false;
    /// The log line for a row of an unknown skin; "{}" is the cell.
    std::string_view unknownSkinFormat;
    std::vector<std::string_view> tables;
    void (*addRow)(Json& settings, const SheetRow& row) = nullptr;
};

}  // namespace Inkvale
