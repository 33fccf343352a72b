#pragma once

namespace Inkvale {

/// Marks a record that an A/B test can replace. A new one holds the built-in defaults.
class IAbTestData {
public:
    virtual ~IAbTestData() = default;
};

}  // namespace Inkvale
