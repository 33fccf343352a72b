#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Inkvale {

/// The storage of a list that folders fill by name as they register their types, which happens again at every boot
/// in one process: adding a name again replaces its row. Rows are walked by `order`, lowest first, and rows of one
/// order keep the order in which their names were first added. A row that comes back with its order unchanged keeps
/// its place.
template <class T>
class NamedRows {
public:
    void Add(std::string name, int order, T value) {
        const auto same = std::ranges::find(rows, name, &Row::name);
        if (same != rows.end() && same->order == order) {
            same->value = std::move(value);
            return;
        }
        if (same != rows.end()) rows.erase(same);
        rows.insert(std::ranges::upper_bound(rows, order, {}, &Row::order),
                    Row{std::move(name), order, std::move(value)});
    }

    void Remove(std::string_view name) {
        std::erase_if(rows, [&](const Row& row) { return row.name == name; });
    }

    /// The values in order, copied, so that a value that adds another while it is walked does not pull the list
    /// from under the walk.
    std::vector<T> All() const {
        std::vector<T> values;
        values.reserve(rows.size());
        for (const Row& row : rows) values.push_back(row.value);
        return values;
    }

private:
    struct Row {
        std::string name;
        int order = 0;
        T value;
    };

    std::vector<Row> rows;
};

}  // namespace Inkvale
