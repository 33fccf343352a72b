#pragma once

#include <functional>
#include <string>

namespace Inkvale {

/// The features that show the player's nickname to others. The settings screen lets the name be changed only while
/// one of them does. Each adds its question as its folder registers its types, which happens at every boot: adding a
/// name again replaces its question.
namespace NickNameViewers {

void Add(std::string name, std::function<bool()> isShowing);
/// Asked as the settings screen opens.
bool AnyShows();

}  // namespace NickNameViewers

}  // namespace Inkvale
