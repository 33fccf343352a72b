#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace Inkvale {

class Transform;
class UiProposal;

/// Entries of the main menu that a feature registers at start-up, beside those that the menu's template lays out: each
/// is a template whose root is a `UiProposal`, placed at the foot of its column.
class MenuEntries {
public:
    enum class Column { Left, Right };

    struct Entry {
        /// The placed object's name, by which it is found and pressed.
        std::string name;
        std::string templatePath;
        Column column = Column::Left;
    };

    /// Registered once per process, before the game starts; a name again replaces its entry. An entry without a name
    /// or a template throws.
    static void Add(Entry entry);
    static void Remove(std::string_view name);
    static std::vector<Entry> All();

    /// Makes every registered entry in its column of `menu`, in the order of registration, and appends their
    /// widgets to `widgets`. Throws for a template whose root is no `UiProposal`, or a menu without the column.
    static void Place(Transform& menu, std::vector<Ref<UiProposal>>& widgets);
};

}  // namespace Inkvale
