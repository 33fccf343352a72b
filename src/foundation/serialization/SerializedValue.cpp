#include "foundation/serialization/SerializedValue.h"

#include "engine/base/Fields.h"

namespace Inkvale {

SerializedValue::SerializedValue(const Variant& value, std::string name)
    : parameterType(static_cast<SerializedType>(value.index())), parameterName(std::move(name)) {
    SetValue(value);
}

SerializedValue::SerializedValue(std::type_index type, std::string name) : parameterName(std::move(name)) {
    SetParameterType(type);
}

void SerializedValue::Fields(FieldVisitor& visit) {
    visit("boolValue", boolValue);
    visit("intValue", intValue);
    visit("floatValue", floatValue);
    visit("stringValue", stringValue);
    visit("objectValue", objectValue);
    visit("vector2Value", vector2Value);
    visit("vector3Value", vector3Value);
    visit("parameterType", parameterType);
    visit("parameterName", parameterName);
}

void SerializedValue::SetParameterType(std::type_index type) {
    static const OrderedMap<std::type_index, SerializedType> typeDict{
        {typeid(bool), SerializedType::Boolean},
        {typeid(int), SerializedType::Integer},
        {typeid(float), SerializedType::Float},
        {typeid(std::string), SerializedType::String},
        {typeid(Object), SerializedType::ObjectReference},
        {typeid(Vector2), SerializedType::Vector2},
        {typeid(Vector3), SerializedType::Vector3},
    };
    parameterType = typeDict.At(type);
}

SerializedValue::Variant SerializedValue::Value() const {
    switch (parameterType) {
        case SerializedType::Boolean: return boolValue;
        case SerializedType::Integer: return intValue;
        case SerializedType::Float: return floatValue;
        case SerializedType::String: return stringValue;
        case SerializedType::ObjectReference: return objectValue;
        case SerializedType::Vector2: return vector2Value;
        case SerializedType::Vector3: return vector3Value;
        default: return {};
    }
}

void SerializedValue::SetValue(const Variant& value) {
    const auto store = [&]<class T>(T& field) { field = std::get<T>(value); };
    switch (parameterType) {
        case SerializedType::Boolean: return store(boolValue);
        case SerializedType::Integer: return store(intValue);
        case SerializedType::Float: return store(floatValue);
        case SerializedType::String: return store(stringValue);
        case SerializedType::ObjectReference: return store(objectValue);
        case SerializedType::Vector2: return store(vector2Value);
        case SerializedType::Vector3: return store(vector3Value);
        default: return;
    }
}

}  // namespace Inkvale
