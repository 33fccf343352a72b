#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Inkvale {

/// Header fields in the order they were first set. Names match in any case.
class HttpHeaders {
public:
    std::optional<std::string> Get(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    void Remove(std::string_view name);

    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

private:
    std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace Inkvale
