#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Inkvale {

/// Shared items in the order of their priorities, the lowest first; items of equal priority keep the order in which
/// they came.
template <class T>
class PriorityList {
public:
    void Add(int priority, std::shared_ptr<T> item) {
        entries.insert(std::ranges::upper_bound(entries, priority, {}, &Entry::priority),
                       Entry{priority, std::move(item)});
    }
    void Clear() { entries.clear(); }
    /// A copy, so that an item that adds another while it is asked does not pull the list from under the walk.
    std::vector<std::shared_ptr<T>> Items() const {
        std::vector<std::shared_ptr<T>> items;
        for (const Entry& entry : entries) items.push_back(entry.item);
        return items;
    }

private:
    struct Entry {
        int priority = 0;
        std::shared_ptr<T> item;
    };

    std::vector<Entry> entries;
};

}  // namespace Inkvale
