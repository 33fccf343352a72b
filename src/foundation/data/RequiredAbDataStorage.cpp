/*
 * Keeps a list of class names and turns it back into registry entries on request, so what is
 * stored is text and never a pointer.
 */
#include "foundation/data/RequiredAbDataStorage.h"

#include "engine/base/Fields.h"
#include "foundation/collections/ArrayExtension.h"

namespace Inkvale {

void RequiredAbDataStorage::Fields(FieldVisitor& visit) {
    visit("requiredAbDataClasses", requiredAbDataClasses);
}

void RequiredAbDataStorage::AddTestData(const TypeRegistry::Entry& type) {
    ArrayExtension::AddExclusive(requiredAbDataClasses, type.name);
}

void RequiredAbDataStorage::RemoveTestData(const TypeRegistry::Entry& type) {
    // Removes all entries equal to the name; an unlisted name changes nothing.
    std::erase(requiredAbDataClasses, type.name);
}

std::vector<const TypeRegistry::Entry*> RequiredAbDataStorage::GetAllTestDataTypes() const {
    std::vector<const TypeRegistry::Entry*> types;
    types.reserve(requiredAbDataClasses.size());
    // Nulls are kept, so result i belongs to name i and callers must test it.
    for (const std::string& name : requiredAbDataClasses) types.push_back(TypeRegistry::Find(name));
    return types;
}

}  // namespace Inkvale
