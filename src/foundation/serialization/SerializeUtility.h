#pragma once

#include <optional>
#include <typeindex>

#include "engine/base/Fields.h"

namespace Inkvale {

/// One field of an object, as its Fields lists it. It is good for as long as the object is.
struct FieldInfo {
    Json Value() const { return type->write(address); }

    std::string name;
    void* address;
    const FieldType* type;
};

/// The value of one field as JSON text.
struct SerializedField {
    void Fields(FieldVisitor& visit);
    /// Does nothing for null, or when the object has no such field.
    void ApplyValue(Object* object) const;

    std::string field;
    std::string jsonValue;
};

/// Lists and compares the fields of objects. An object says which are marked by implementing IMarkedFields.
class SerializeUtility {
public:
    /// Those of its base classes too, which come first.
    static std::vector<FieldInfo> GetDeepFields(Object& object);
    /// Of two with that name, the subclass's.
    static std::optional<FieldInfo> GetDeepField(Object& object, std::string_view name);
    /// Throws std::invalid_argument when two marked fields share a name.
    static OrderedMap<std::string, Json> FindFields(Object& object, std::optional<std::type_index> attribute);
    /// The marked fields of `instance` that `reference` has too, with another value.
    static std::vector<SerializedField> DiffFields(Object& reference, Object& instance, std::type_index attribute);
};

}  // namespace Inkvale
