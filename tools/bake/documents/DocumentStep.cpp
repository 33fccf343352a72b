/*
 * Writes one JSON file per authored document and checks the results by loading them. Both steps
 * get their list from ReadDocuments, which reads the sources anew, so that a complaint about a
 * baked file can name the source and row it came from. The check loads from the assets folder, so
 * it must run after the documents are baked.
 */
#include "bake/documents/DocumentStep.h"

#include "app/RegisterTypes.h"
#include "bake/BakeContext.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Document.h"
#include "engine/base/Log.h"
#include "engine/scene/AppLifecycle.h"

namespace Inkvale {
namespace {

constexpr std::string_view FileSuffix = ".json";
constexpr std::string_view TableSuffix = ".table.json";
// The slash at the end keeps a folder such as "artists/" from being taken for "art/".
constexpr std::array FoldersOfOtherSteps{"art/", "levels/", "music/", "sounds/", "texts/"};

struct AuthoredDocument {
    std::string source;
    /// Empty unless the source is a table.
    std::string row;
    std::string path;
    Json json;
};

// Lays each row over a copy of the defaults. The table's own name does not enter the path: row
// "blue" of "foes/slimes.table.json" becomes "foes/blue". A row that is just a string is short for
// an object that extends that document.
void SplitTable(const std::string& source, Json table, std::vector<AuthoredDocument>& documents) {
    const std::string folder = source.substr(0, source.rfind('/') + 1);
    // Taken out before the loop, so that the defaults do not become a row themselves.
    const Json defaults = table.Take("$defaults");
    for (auto& [name, row] : table.AsObject()) {
        Json json = defaults;
        Document::Merge(json, row.IsString() ? Json::MakeObject({{"extends", row}}) : std::move(row));
        documents.push_back({source, name, folder + name, std::move(json)});
    }
}

std::vector<AuthoredDocument> ReadDocuments(BakeContext& context) {
    std::vector<AuthoredDocument> documents;
    for (const std::string& source : context.Sources("", FileSuffix)) {
        if (std::ranges::any_of(FoldersOfOtherSteps, [&](auto folder) { return source.starts_with(folder); })) continue;
        // Caught for each source, so one that does not parse is refused while the rest are still
        // read.
        try {
            Json json = Json::Parse(context.Read(source));
            if (source.ends_with(TableSuffix)) {
                SplitTable(source, std::move(json), documents);
            } else {
                documents.push_back({source, "", source.substr(0, source.size() - FileSuffix.size()), std::move(json)});
            }
        } catch (const JsonError& error) {
            context.Refuse(source, "", error.what());
        }
    }
    return documents;
}

}  // namespace

void BakeDocuments(BakeContext& context) {
    for (const AuthoredDocument& document : ReadDocuments(context)) {
        context.Attempt([&] { context.Write(fmt::format("{}{}", document.path, FileSuffix), document.json.Dump()); });
    }
}

void CheckDocuments(BakeContext& context) {
    RegisterTypes();
    Assets::SetRoot(context.AssetsFolder());
    Assets::SetChecksLinks(true);
    for (const AuthoredDocument& document : ReadDocuments(context)) {
        // The member's presence is enough; its value is not looked at.
        if (document.json.Find("abstract") != nullptr) continue;
        const auto refuse = [&](std::string_view reason) {
            // The source and row are passed separately, so a path at the front of the reason would
            // say the place twice.
            if (reason.starts_with(document.path + ": ")) reason.remove_prefix(document.path.size() + 2);
            context.Refuse(document.source, document.row, reason);
        };
        // Loading may log a fault without throwing, and that counts as a refusal too. The listener
        // lives for one document, so a fault is laid to the one being loaded.
        const LogListener listener([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Fault) refuse(text);
        });
        try {
            Assets::RequireAny(document.path).CheckContent();
        } catch (const std::exception& error) {
            refuse(error.what());
        }
    }
    AppLifecycle::Reset();
}

}  // namespace Inkvale
