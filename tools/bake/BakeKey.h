#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Inkvale {

/// Names a piece of work by everything that its result depends on. The first part should be the kind of work with a
/// version, as in "sound 1": raising the version retires what older code has cached.
class BakeKey {
public:
    BakeKey(std::initializer_list<std::string_view> parts);

    BakeKey& Add(std::string_view part);
    const std::string& Text() const { return digest; }

private:
    std::string digest;
};

}  // namespace Inkvale
