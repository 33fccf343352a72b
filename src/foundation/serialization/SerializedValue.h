#pragma once

#include <string>
#include <typeindex>
#include <variant>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

/// Only the first seven carry values.
INKVALE_ENUM(SerializedType, Boolean = 1, Integer = 2, Float = 3, String = 4, ObjectReference = 5, Vector2 = 6,
             Vector3 = 7, Vector4 = 8, Rect = 9, AnimationCurve = 10, Bounds = 11, Gradient = 12, Quaternion = 13,
             Generic = 14);

/// A named value of one of a few types, which content can hold without knowing which.
class SerializedValue {
public:
    /// In the order of SerializedType.
    using Variant = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Vector2, Vector3>;

    SerializedValue() = default;
    SerializedValue(const Variant& value, std::string name);
    /// Throws std::out_of_range for a type that it cannot hold. References go by Object, enumerations by int.
    SerializedValue(std::type_index type, std::string name);

    void Fields(FieldVisitor& visit);

    void SetParameterType(std::type_index type);
    Variant Value() const;
    /// Throws std::bad_variant_access for a value that is not of the parameter's type.
    void SetValue(const Variant& value);

    SerializedType parameterType{};
    std::string parameterName;

private:
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Ref<Object> objectValue;
    Vector2 vector2Value;
    Vector3 vector3Value;
};

}  // namespace Inkvale
