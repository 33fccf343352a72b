#pragma once

#include <functional>

#include "engine/base/Fields.h"

namespace Inkvale::Framework {

/// A callback of a record as one of its JSON text. Text that does not fit throws JsonError to the caller.
template <class T>
std::function<void(const std::string&)> ParsingJson(std::function<void(T)> callback) {
    if (!callback) return nullptr;
    return [callback](const std::string& text) { callback(FromJson<T>(Json::Parse(text))); };
}

}  // namespace Inkvale::Framework
