/*
 * Walks tables of named rows, and lets a row build on others that it lists under "uses". `Compose`
 * gathers the used rows, each composed in turn, and merges the row itself last. `ForEach` keeps
 * the reader's place at the table and row while the callback runs, so that a failure can be
 * located.
 */
#include "engine/skeleton/data/RigRows.h"

#include <fmt/core.h>

#include "engine/assets/Asset.h"
#include "engine/assets/Document.h"

namespace Inkvale::RigRows {
namespace {

constexpr int LongestChain = 16;

// Tables are searched in the given order, and the first that has the name supplies the row.
const Json& FindRow(const std::string& name, std::initializer_list<const Json*> tables) {
    for (const Json* table : tables) {
        if (const Json* row = table->Find(name)) return *row;
    }
    throw ContentError(fmt::format("there is no \"{}\" to use", name));
}

Json Compose(Json row, std::initializer_list<const Json*> tables, int depth) {
    // Rows that use each other would recurse without end, so the depth is limited: 16 steps down
    // from the first row pass, a 17th throws.
    if (depth > LongestChain) throw ContentError("it uses itself");
    const Json uses = row.Take("uses");
    if (uses.IsNull()) return row;
    Json composed = Json::MakeObject();
    for (const Json& name : uses.AsArray()) {
        Document::Merge(composed, Compose(FindRow(name.AsString(), tables), tables, depth + 1));
    }
    Document::Merge(composed, std::move(row));
    return composed;
}

}  // namespace

void ForEach(std::string_view tableName, const Json& table, FieldReader& reader,
             const std::function<void(const std::string&, const Json&)>& read) {
    // A table left out counts as empty, whereas one of the wrong kind fails.
    if (table.IsNull()) return;
    const FieldReader::Place tablePlace(reader, tableName);
    if (!table.IsObject()) reader.Fail("expected an object");
    for (const Json::Member& row : table.AsObject()) {
        const FieldReader::Place rowPlace(reader, row.name);
        reader.Locate([&] { read(row.name, row.value); });
    }
}

Json Compose(Json row, std::initializer_list<const Json*> tables) {
    return Compose(std::move(row), tables, 0);
}

}  // namespace Inkvale::RigRows
