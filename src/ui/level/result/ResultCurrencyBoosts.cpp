#include "ui/level/result/ResultCurrencyBoosts.h"

#include <algorithm>

namespace Inkvale::ResultCurrencyBoosts {
namespace {

// Not class-wide, since tests that boot the game again keep the types that they registered.
std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

}  // namespace

void Add(Row row) {
    auto& rows = Rows();
    std::erase_if(rows, [&](const Row& other) { return other.name == row.name; });
    rows.insert(std::ranges::upper_bound(rows, row.order, {}, &Row::order), std::move(row));
}

std::vector<Row> All() {
    return Rows();
}

}  // namespace Inkvale::ResultCurrencyBoosts
