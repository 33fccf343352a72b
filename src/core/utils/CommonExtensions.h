#pragma once

#include <algorithm>
#include <vector>

namespace Inkvale {

/// Copies of a list's ends. A count beyond the list is cut to it.
class CommonExtensions {
public:
    template <class T>
    static std::vector<T> SkipLast(const std::vector<T>& list, int count) {
        return {list.begin(), list.end() - Within(list, count)};
    }
    template <class T>
    static std::vector<T> TakeLast(const std::vector<T>& list, int count) {
        return {list.end() - Within(list, count), list.end()};
    }
    template <class T>
    static std::vector<T> TakeMax(const std::vector<T>& list, int count) {
        return {list.begin(), list.begin() + Within(list, count)};
    }

private:
    static std::ptrdiff_t Within(const auto& list, int count) {
        return std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list));
    }
};

}  // namespace Inkvale
