#pragma once

#include <typeinfo>
#include <unordered_map>

namespace Inkvale {

/// `dynamic_cast<T*>`, with the answer remembered for each class of object. A cast that fails compares class names as
/// text at every level of the hierarchy, and looking for components fails many times a frame.
template <class T, class From>
T* CachedCast(From* object) {
    if (object == nullptr) return nullptr;
    thread_local std::unordered_map<const std::type_info*, bool> castable;
    const auto [known, isNew] = castable.try_emplace(&typeid(*object), false);
    if (!isNew && !known->second) return nullptr;
    T* cast = dynamic_cast<T*>(object);
    known->second = cast != nullptr;
    return cast;
}

}  // namespace Inkvale
