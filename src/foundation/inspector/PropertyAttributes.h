#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "engine/base/Object.h"

namespace Inkvale {

/// Markers that tell an editor how to show a field. The game only carries them: see IMarkedFields.
struct PropertyAttribute {};

struct ResourceLinkAttribute : PropertyAttribute {
    std::type_index resourceType = typeid(Object);
};

struct EnumArrayAttribute : PropertyAttribute {
    std::string propertyName;
    std::optional<std::type_index> enumType;
};

struct PropertyValueAttribute : PropertyAttribute {
    std::string propertyName;
};

struct SortingLayerAttribute : PropertyValueAttribute {};
struct EnumFlagsAttribute : PropertyAttribute {};
struct VectorCompactAttribute : PropertyAttribute {};
struct SceneNameAttribute : PropertyAttribute {};
struct SerializableDictionaryAttribute : PropertyAttribute {};
struct ButtonAttribute : PropertyAttribute {};

/// Marks a field whose value may differ from its template's.
struct OverrideAttribute {};

/// Marks an operation of the spreadsheet settings as a button.
struct GoogleApiSheetAccessButtonAttribute {
    std::optional<std::string> name;
};

/// An object that says which of its fields carry which marker.
class IMarkedFields {
public:
    virtual ~IMarkedFields() = default;
    virtual bool HasAttribute(std::string_view field, std::type_index attribute) const = 0;
};

}  // namespace Inkvale
