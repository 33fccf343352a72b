/*
 * Keeps the rows in order of registration and searches them by calling each row's own test.
 */
#include "levels/finishers/ModeFinishers.h"

#include <vector>

#include "engine/base/ClassWide.h"

namespace Inkvale::ModeFinishers {
namespace {

std::vector<Row>& Rows() {
    return ClassWide<std::vector<Row>>();
}

}  // namespace

void Add(Row row) {
    // Find calls holds unchecked, so a row without it is not stored.
    if (row.holds != nullptr) Rows().push_back(row);
}

// The result points into the vector, so a later Add may invalidate it.
const Row* Find(GameMode mode) {
    for (const Row& row : Rows()) {
        if (row.holds(mode)) return &row;
    }
    return nullptr;
}

}  // namespace Inkvale::ModeFinishers
