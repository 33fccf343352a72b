/*
 * Keeps a process-wide table of named widget templates and builds them into a menu on request.
 * Adding an entry only records it; `Place` then finds the entry's column, creates the object there
 * and hands its widget back through the caller's list.
 */
#include "gameflow/proposal/widgets/MenuEntries.h"

#include <stdexcept>

#include "core/utils/NamedRows.h"
#include "engine/scene/SceneObject.h"
#include "gameflow/proposal/widgets/UiProposal.h"

namespace Inkvale {

namespace {

// Not class-wide: registered once per process, and tests that boot the game again keep what they registered.
NamedRows<MenuEntries::Entry>& Registered() {
    static NamedRows<MenuEntries::Entry> entries;
    return entries;
}

std::string_view ColumnPath(MenuEntries::Column column) {
    return column == MenuEntries::Column::Left ? "Layout/Top/Proposals" : "Layout/Top/ProposalsRight";
}

}  // namespace

void MenuEntries::Add(Entry entry) {
    if (entry.name.empty()) throw std::invalid_argument("a menu entry needs a name");
    if (entry.templatePath.empty())
        throw std::invalid_argument(fmt::format("the menu entry {} has no template", entry.name));
    // The name is copied beforehand because the arguments below are evaluated in no fixed order,
    // and `std::move(entry)` could empty `entry.name` before it is read.
    std::string name = entry.name;
    Registered().Add(std::move(name), 0, std::move(entry));
}

void MenuEntries::Remove(std::string_view name) {
    Registered().Remove(name);
}

std::vector<MenuEntries::Entry> MenuEntries::All() {
    return Registered().All();
}

void MenuEntries::Place(Transform& menu, std::vector<Ref<UiProposal>>& widgets) {
    for (const Entry& entry : Registered().All()) {
        const Ref<Transform> column = menu.Find(ColumnPath(entry.column));
        if (!column)
            throw std::runtime_error(
                fmt::format("the menu has no column {} for {}", ColumnPath(entry.column), entry.name));
        const Ref<SceneObject> placed = Instantiate(entry.templatePath, column.Get());
        placed->name = entry.name;
        const Ref<UiProposal> widget = placed->GetComponent<UiProposal>();
        // A throw part-way undoes nothing: entries handled earlier stay placed and stay in
        // `widgets`.
        if (!widget) throw std::runtime_error(fmt::format("the menu entry {} is no proposal's widget", entry.name));
        widgets.push_back(widget);
    }
}

}  // namespace Inkvale
