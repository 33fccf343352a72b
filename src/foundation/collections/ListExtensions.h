#pragma once

#include <vector>

#include "foundation/collections/ArrayExtension.h"

namespace Inkvale {

/// The ends of a list, and a list used as a queue whose head is its front.
class ListExtensions {
public:
    static bool IsNullOrEmpty(const auto& list) { return list.empty(); }
    /// Both give a default-made element for an empty list.
    static auto First(const auto& list) { return ArrayExtension::FirstObject(list); }
    static auto Last(const auto& list) { return ArrayExtension::LastObject(list); }

    template <class T>
    static void Enqueue(std::vector<T>& list, std::type_identity_t<T> item) {
        list.push_back(std::move(item));
    }

    /// Both throw std::out_of_range for an empty list.
    template <class T>
    static T Dequeue(std::vector<T>& list) {
        T head = std::move(list.at(0));
        list.erase(list.begin());
        return head;
    }

    template <class T>
    static T Peek(const std::vector<T>& list) {
        return list.at(0);
    }
};

}  // namespace Inkvale
