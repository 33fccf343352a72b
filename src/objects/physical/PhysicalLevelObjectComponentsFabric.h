#pragma once

#include <memory>
#include <vector>

namespace Inkvale {

class PhysicalLevelObjectComponent;
class PhysicalLevelObjectData;

/// The components that a prop gets for its material, whatever its template lists.
class PhysicalLevelObjectComponentsFabric {
public:
    static std::vector<std::shared_ptr<PhysicalLevelObjectComponent>> GetNecessaryComponents(
        const PhysicalLevelObjectData& data);
};

}  // namespace Inkvale
