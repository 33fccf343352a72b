#pragma once

#include <initializer_list>

#include "engine/base/FieldReader.h"

/// Helpers for the tables of a rig file, which are objects of named rows.
namespace Inkvale::RigRows {

/// Stands for no attachment or no picture.
inline constexpr std::string_view Nothing = "-";

/// Calls `read` for each row, so that what it throws names the row. A null table has no rows.
void ForEach(std::string_view tableName, const Json& table, FieldReader& reader,
             const std::function<void(const std::string& name, const Json& row)>& read);

/// The row laid over the rows that its member "uses" names, which are looked for in the tables in turn.
Json Compose(Json row, std::initializer_list<const Json*> tables);

}  // namespace Inkvale::RigRows
