#pragma once

#include <string>

#include "engine/base/Object.h"

namespace Inkvale {

/// A record that stores the name of its class, so that it is read back as what it was. Every concrete class is in the
/// `TypeRegistry` under its name without namespace.
class PolymorphicObject : public Object {
public:
    void Fields(FieldVisitor& visit) override;

    /// The namespace that saves name before the class.
    virtual std::string_view StoredNamespace() const { return "Inkvale"; }
    std::string AssemblyQualifiedName() const;

    /// Null when the text names no known class, or one that is no `T`. Throws `JsonError` for unreadable text.
    template <class T>
    static std::shared_ptr<T> FromJson(std::string_view json) {
        return std::dynamic_pointer_cast<T>(ReadAny(json));
    }

private:
    static std::shared_ptr<PolymorphicObject> ReadAny(std::string_view text);
};

}  // namespace Inkvale
