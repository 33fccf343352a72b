/*
 * Stores a record with the name of its class, so that a reader who knows only the base can rebuild
 * it. `Fields` writes the name, and `ReadAny` looks it up in `TypeRegistry`, makes the object and
 * fills it from the same JSON. Both directions need the class to be registered.
 */
#include "core/persistence/PolymorphicObject.h"

#include "engine/base/Fields.h"
#include "engine/base/TypeName.h"

namespace Inkvale {

void PolymorphicObject::Fields(FieldVisitor& visit) {
    // The name follows from the class, so it is only ever written.
    static constexpr FieldType storedName{
        [](void*, const Json&, FieldReader&) {},
        [](const void* self) -> Json { return static_cast<const PolymorphicObject*>(self)->AssemblyQualifiedName(); },
        [](void*, const void*, CloneMap&) {}};
    // Passes the whole object as the field's address, because the writer casts it back to ask for
    // the name.
    visit.Visit("AssemblyQualifiedName", this, storedName);
}

std::string PolymorphicObject::AssemblyQualifiedName() const {
    const TypeRegistry::Entry* entry = TypeRegistry::Find(typeid(*this));
    if (entry == nullptr) throw std::logic_error(TypeName(typeid(*this)) + " must be registered to be stored");
    return fmt::format("{}.{}, Inkvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", StoredNamespace(),
                       entry->name);
}

std::shared_ptr<PolymorphicObject> PolymorphicObject::ReadAny(std::string_view text) {
    const Json json = Json::Parse(text);
    const Json* storedName = json.Find("AssemblyQualifiedName");
    if (storedName == nullptr) return nullptr;
    std::string_view name = storedName->AsString();
    name = name.substr(0, name.find(','));
    const TypeRegistry::Entry* entry = TypeRegistry::Find(name.substr(name.rfind('.') + 1));
    // Null for an unregistered name or a class outside this hierarchy.
    auto record = entry ? std::dynamic_pointer_cast<PolymorphicObject>(TypeRegistry::MakeShared(*entry)) : nullptr;
    if (record) ReadJson(*record, json, {.replacesCollections = true});
    return record;
}

}  // namespace Inkvale
