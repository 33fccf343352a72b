#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace Inkvale::UiKit {

/// The type string by which an item is registered. `Kind` keeps those of screens and of popups apart.
template <class Kind>
struct ItemDefinition {
    ItemDefinition() = default;
    ItemDefinition(const char* type) : type(type) {}
    ItemDefinition(std::string_view type) : type(type) {}
    ItemDefinition(std::string type) : type(std::move(type)) {}

    bool operator==(const ItemDefinition&) const = default;

    std::string type;
};

}  // namespace Inkvale::UiKit
