#include "ui/level/result/ResultCurrencyBoosts.h"

#include "core/utils/NamedRows.h"

namespace Inkvale::ResultCurrencyBoosts {
namespace {

// Not class-wide, since tests that boot the game again keep the types that they registered.
NamedRows<Row>& Rows() {
    static NamedRows<Row> rows;
    return rows;
}

}  // namespace

void Add(std::string name, int order, Row row) {
    Rows().Add(std::move(name), order, std::move(row));
}

std::vector<Row> All() {
    return Rows().All();
}

}  // namespace Inkvale::ResultCurrencyBoosts
