#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

/// Marks a class of A/B data that every test group must supply.
struct RequiredAbData {};

/// Lists those classes, by their names in the TypeRegistry.
class RequiredAbDataStorage final : public AssetSingleton<RequiredAbDataStorage> {
public:
    void Fields(FieldVisitor& visit) override;

    void AddTestData(const TypeRegistry::Entry& type);
    void RemoveTestData(const TypeRegistry::Entry& type);
    /// Null stands for a name that no class has any more.
    std::vector<const TypeRegistry::Entry*> GetAllTestDataTypes() const;

private:
    std::vector<std::string> requiredAbDataClasses;
};

}  // namespace Inkvale
