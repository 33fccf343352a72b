/*
 * Appends to a caller's vector and removes by position; an index out of range is logged as a
 * warning and leaves the list unchanged.
 */
#pragma once

#include <vector>

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

/// Grows and shrinks a list by one element.
class ArrayHelper {
public:
    template <class T>
    static T& AddArrayElement(std::vector<T>& list, std::type_identity_t<T> element = {}) {
        // The reference points into the vector's storage, so a later append or removal can leave
        // it dangling.
        return list.emplace_back(std::move(element));
    }

    template <class T>
    static void DeleteArrayElement(std::vector<T>& list, int index) {
        if (index >= 0 && index < std::ssize(list)) {
            list.erase(list.begin() + index);
        } else {
            CustomDebug::LogWarningFormat("invalid index in DeleteArrayElement: {0}", index);
        }
    }
};

}  // namespace Inkvale
