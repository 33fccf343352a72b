#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/base/Fields.h"

namespace Inkvale {

/// An object of any class in the TypeRegistry, kept as JSON text beside its class's name.
class JSONSerializedValue {
public:
    /// Text that came without a class name stays plain JSON.
    using Variant = std::variant<std::monostate, std::shared_ptr<Object>, Json>;

    const Variant& Value() const { return value; }
    /// Throws std::invalid_argument for null, or for an object whose class is not registered.
    void SetValue(const std::shared_ptr<Object>& object);

private:
    friend struct FieldCodec<JSONSerializedValue>;

    Variant value;
};

/// `{"json": text, "type": class name}`.
template <>
struct FieldCodec<JSONSerializedValue> {
    static void Read(JSONSerializedValue& holder, const Json& json, FieldReader& reader);
    static Json Write(const JSONSerializedValue& holder);
    static void Copy(JSONSerializedValue& to, const JSONSerializedValue& from, CloneMap& clones);
};

}  // namespace Inkvale
