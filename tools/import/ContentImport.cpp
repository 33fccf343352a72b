/*
 * Downloads a catalogue's tab, parses it into rows and carries them into the project: into the
 * skins' settings as JSON, and into the header that declares the skins' enumeration as new
 * members. Both public methods share the download and the extension, and files are written only
 * once the rows have been worked through.
 */
#include "import/ContentImport.h"

#include "bake/BakeFiles.h"
#include "core/import/CSVDownloader.h"
#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"
#include "foundation/sheets/SheetEnvironment.h"

namespace Inkvale {

namespace {

std::string ReadProjectFile(const std::filesystem::path& file) {
    if (auto text = ReadFileBytes(file)) return *text;
    throw std::runtime_error(file.string() + " cannot be read");
}

// The name must not be empty, as its first letter is read unchecked; ExtendEnumeration skips empty
// names beforehand. "Pet_2" passes, "pet2" and "2Pets" do not.
bool IsIdentifier(std::string_view name) {
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    // Beginning with a capital, it cannot be a keyword.
    return name[0] >= 'A' && name[0] <= 'Z' && std::ranges::all_of(name, isAllowed);
}

}  // namespace

Future<> ContentImport::ReimportContent() {
    const std::vector<SheetRow> rows = co_await DownloadRows();
    const auto file = projectRoot / fmt::format("content/settings/skins/{}.json", catalogue.name);
    Json settings = Json::Parse(ReadProjectFile(file));
    // Empties just the catalogue's own tables, so other settings in the file are kept and addRow
    // does not append to the last import's entries.
    for (const std::string_view table : catalogue.tables) settings[table] = Json::MakeArray();
    for (const SheetRow& row : rows) {
        if (row.IsMember(0, catalogue.skins)) {
            catalogue.addRow(settings, row);
        } else {
            Log::Warning(fmt::runtime(catalogue.unknownSkinFormat), row.Cell(0));
        }
    }
    // Comes before the settings are written: a name that is no identifier throws here, while the
    // settings file is still as it was.
    if (catalogue.importExtendsEnumeration) ExtendEnumeration(rows);
    BakeFiles::Write(file, settings.Dump(4) + "\n");
    Log::Info("<color=green> Reimorted data for {} </color>", catalogue.name);
}

Future<> ContentImport::RefreshFromMenuItem() {
    if (catalogue.enumerationFile.empty()) throw std::invalid_argument("This catalogue has no enumeration of its own");
    ExtendEnumeration(co_await DownloadRows());
}

Future<std::vector<SheetRow>> ContentImport::DownloadRows() const {
    // Stays unset if the callback is never called, which tells a failed download from an empty
    // tab.
    std::optional<std::string> tab;
    co_await CSVDownloader::ReadDataAsync(SheetEnvironment::Read().documentId, catalogue.tabId,
                                          [&](const std::string& text) { tab = text; });
    if (!tab) throw std::runtime_error("The tab could not be downloaded");
    co_return SheetRow::ParseTab(*tab, catalogue.headerLines);
}

void ContentImport::ExtendEnumeration(const std::vector<SheetRow>& rows) const {
    const auto file = projectRoot / catalogue.enumerationFile;
    std::string source = ReadProjectFile(file);
    // The members lie between the comma after the macro's first argument and the closing ");".
    // From "INKVALE_ENUM(Pet, A = 0, B = 1);" this leaves " A = 0, B = 1". A search that finds
    // nothing gives npos, from which the next finds nothing either, so the one check below covers
    // all three.
    const std::size_t first = source.find(',', source.find("INKVALE_ENUM("));
    const std::size_t last = source.find(");", first);
    if (last == std::string::npos) throw std::runtime_error(file.string() + " declares no enumeration");

    // The file, not the compiled enumeration: an earlier run may have extended it since the last build.
    std::string declaration = source.substr(first + 1, last - first - 1);
    std::ranges::replace(declaration, '\n', ' ');
    const EnumInfo declared(catalogue.skins.Name(), declaration);
    std::set<std::string_view> names;
    int highest = 0;
    for (const auto& [name, value] : declared.Members()) {
        names.insert(name);
        highest = std::max(highest, value);
    }

    std::string added;
    for (const SheetRow& row : rows) {
        const std::string& name = row.Cell(0);
        // insert also refuses a name that an earlier row has just added, so a skin listed twice
        // gets one member.
        if (name.empty() || !names.insert(name).second) continue;
        if (!IsIdentifier(name)) row.Fail(fmt::format("\"{}\" is no identifier", name));
        // Numbers go on from the highest value and gaps are not filled: after 7, new names Fox and
        // Owl become 8 and 9. The comma leads because the last declared member has none after it.
        added += fmt::format(",\n             {} = {}", name, ++highest);
    }
    if (!added.empty()) BakeFiles::Write(file, source.insert(last, added));
}

}  // namespace Inkvale
