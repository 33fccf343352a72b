#include "ui/menu/settings/NickNameViewers.h"

#include <algorithm>

#include "core/utils/NamedRows.h"

namespace Inkvale::NickNameViewers {
namespace {

// Not class-wide, since tests that boot the game again keep the types that they registered.
NamedRows<std::function<bool()>>& Viewers() {
    static NamedRows<std::function<bool()>> viewers;
    return viewers;
}

}  // namespace

void Add(std::string name, std::function<bool()> isShowing) {
    Viewers().Add(std::move(name), 0, std::move(isShowing));
}

bool AnyShows() {
    return std::ranges::any_of(Viewers().All(), [](const auto& isShowing) { return isShowing(); });
}

}  // namespace Inkvale::NickNameViewers
