#pragma once

namespace Inkvale::UiKit {

/// Marks the record that an item is shown with; each item knows which kind it takes.
class IScreenSettings {
public:
    virtual ~IScreenSettings() = default;
};

}  // namespace Inkvale::UiKit
