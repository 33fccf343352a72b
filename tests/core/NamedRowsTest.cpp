/*
 * Checks a table whose rows are added by name and order and read back as a sorted list. Fill makes
 * a new table for each case, so a case is one list of additions and the list expected from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/utils/NamedRows.h"

namespace Inkvale {
namespace {

struct Added {
    const char* name;
    int order;
    const char* value;
};

std::vector<std::string> Fill(std::initializer_list<Added> adds) {
    NamedRows<std::string> rows;
    for (const Added& add : adds) rows.Add(add.name, add.order, add.value);
    return rows.All();
}

TEST(NamedRowsTest, RowsGoByOrderThenByFirstAdditionAndANameAddedAgainReplacesItsRow) {
    const struct {
        const char* what;
        // The lists stay valid as long as cases does; a copy kept longer would dangle.
        std::initializer_list<Added> adds;
        std::vector<std::string> expected;
    } cases[] = {
        {"lowest order first", {{"b", 200, "B"}, {"a", 100, "A"}}, {"A", "B"}},
        {"equal orders keep their coming", {{"b", 0, "B"}, {"a", 0, "A"}, {"c", 0, "C"}}, {"B", "A", "C"}},
        // As at a second boot: every folder registers again, in the same order.
        {"a boot again changes nothing", {{"a", 0, "A"}, {"b", 0, "B"}, {"a", 0, "A"}, {"b", 0, "B"}}, {"A", "B"}},
        {"a replaced row keeps its place", {{"a", 0, "A"}, {"b", 0, "B"}, {"a", 0, "A2"}}, {"A2", "B"}},
        {"a new order moves the row", {{"a", 100, "A"}, {"b", 200, "B"}, {"a", 300, "A2"}}, {"B", "A2"}},
    };
    // In the last case A moves from 100 to 300, behind B at 200, and its old row is not left
    // behind.
    for (const auto& row : cases) EXPECT_EQ(Fill(row.adds), row.expected) << row.what;
}

TEST(NamedRowsTest, ARemovedNameIsGoneAndAnAbsentOneIsHarmless) {
    NamedRows<int> rows;
    rows.Add("a", 0, 1);
    rows.Add("b", 0, 2);
    rows.Remove("a");
    // Removing a name that was never added leaves the other row alone.
    rows.Remove("nobody");
    EXPECT_THAT(rows.All(), testing::ElementsAre(2));
}

}  // namespace
}  // namespace Inkvale
