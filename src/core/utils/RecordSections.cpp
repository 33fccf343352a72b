/*
 * Builds the messages for the two misuses of record sections and throws them as
 * `std::logic_error`. Both functions take `std::type_info`, so the templates of any owner and
 * section share them.
 */
#include "core/utils/RecordSections.h"

#include "engine/base/TypeName.h"

namespace Inkvale::RecordSectionsDetail {

void ThrowMissing(const std::type_info& owner, const std::type_info& section) {
    throw std::logic_error(
        fmt::format("{} has no section {}: the folder that owns it adds it with AddSection as it "
                    "registers its types, before anything asks for it",
                    TypeName(owner), TypeName(section)));
}

// `name` is the one that the type already holds, not the refused one.
void ThrowTaken(const std::type_info& owner, const std::type_info& section, std::string_view name) {
    throw std::logic_error(
        fmt::format("{} already has {} as its section \"{}\"", TypeName(owner), TypeName(section), name));
}

}  // namespace Inkvale::RecordSectionsDetail
