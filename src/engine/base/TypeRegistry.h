#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Object.h"

/// The closed list of the classes that content can name: components, assets and polymorphic records. Each source folder
/// adds its own in one `Register<Folder>Types` function.
namespace Inkvale::TypeRegistry {

struct Entry {
    std::string name;
    const std::type_info* type;
    std::unique_ptr<Object> (*create)();
};

/// Adding the same class again is harmless; giving its name to another class throws.
void Add(Entry entry);
const Entry* Find(std::string_view name);
const Entry* Find(const std::type_info& type);

template <class T>
void Add(std::string name) {
    Add({std::move(name), &typeid(T), [] { return std::unique_ptr<Object>(std::make_unique<T>().release()); }});
}

/// Makes a plain object of that class, as `Make` does.
std::shared_ptr<Object> MakeShared(const Entry& entry);

}  // namespace Inkvale::TypeRegistry
