#pragma once

#include <algorithm>

#include "engine/base/Enum.h"
#include "foundation/text/Version.h"

namespace Inkvale {

/// Lists enumerations and reads versions.
class BaseExtension {
public:
    /// In ascending order of their values, taken as unsigned.
    template <DescribedEnum T>
    static std::vector<T> GetEnumValues() {
        std::vector<T> values = EnumValues<T>();
        std::ranges::stable_sort(values, {}, [](T value) { return static_cast<unsigned>(value); });
        return values;
    }

    static Version ToVersion(std::string_view text) { return Version(text); }
};

}  // namespace Inkvale
