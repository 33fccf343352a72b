#include "ui/menu/settings/NickNameViewers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Inkvale::NickNameViewers {
namespace {

struct Viewer {
    std::string name;
    std::function<bool()> isShowing;
};

// Not class-wide, since tests that boot the game again keep the types that they registered.
std::vector<Viewer>& Viewers() {
    static std::vector<Viewer> viewers;
    return viewers;
}

}  // namespace

void Add(std::string name, std::function<bool()> isShowing) {
    auto& viewers = Viewers();
    const auto same = std::ranges::find(viewers, name, &Viewer::name);
    if (same != viewers.end())
        same->isShowing = std::move(isShowing);
    else
        viewers.push_back({std::move(name), std::move(isShowing)});
}

bool AnyShows() {
    return std::ranges::any_of(Viewers(), [](const Viewer& viewer) { return viewer.isShowing(); });
}

}  // namespace Inkvale::NickNameViewers
