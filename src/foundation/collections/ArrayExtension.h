#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace Inkvale {

/// Work on lists. Asked for an element of an empty list, these give a default-made one instead of failing.
class ArrayExtension {
public:
    /// Appends the element unless it is there already; says whether it did.
    template <class T>
    static bool AddExclusive(std::vector<T>& list, const std::type_identity_t<T>& element) {
        return InsertExclusive(list, Count(list), element);
    }

    template <class T>
    static void AddRangeExclusive(std::vector<T>& list, const std::vector<T>& elements) {
        for (const T& element : elements) AddExclusive(list, element);
    }

    /// An index outside the list means its nearer end.
    template <class T>
    static bool InsertExclusive(std::vector<T>& list, int index, const std::type_identity_t<T>& element) {
        if (Contains(list, element)) return false;
        list.insert(list.begin() + std::clamp(index, 0, Count(list)), element);
        return true;
    }

    static bool Contains(const auto& list, const auto& element) {
        return std::find(std::begin(list), std::end(list), element) != std::end(list);
    }

    /// For references: a null or destroyed one is never contained.
    template <class T>
    static bool ArrayContains(const std::vector<T>& list, const std::type_identity_t<T>& value) {
        return value && Contains(list, value);
    }

    /// For references: a null or destroyed one in `first` matches anything.
    template <class T>
    static bool ArrayEqual(const std::vector<T>& first, const std::vector<T>& second) {
        return std::ranges::equal(first, second, [](const T& a, const T& b) { return !a || a == b; });
    }

    /// What only `first` holds, then what only `second` holds.
    template <class T>
    static std::vector<T> Diff(const std::vector<T>& first, const std::vector<T>& second) {
        std::vector<T> result;
        std::ranges::copy_if(first, std::back_inserter(result), [&](const T& e) { return !Contains(second, e); });
        std::ranges::copy_if(second, std::back_inserter(result), [&](const T& e) { return !Contains(first, e); });
        return result;
    }

    /// A list of the wrong length is refilled with defaults; its contents are not kept.
    template <class T>
    static std::vector<T>& EnsureLength(std::vector<T>& list, int desiredLength, bool ensureAtLeast = false) {
        if (ensureAtLeast ? Count(list) < desiredLength : Count(list) != desiredLength) list.assign(desiredLength, T{});
        return list;
    }

    /// `with` is a value, a producer(), or a producer(index).
    template <class List>
    static List& FillWith(List& list, auto&& with) {
        for (int i = 0; i < Count(list); ++i) list[i] = Produce(with, i);
        return list;
    }

    /// `with` is a value, a producer(), or a producer(i, j). The first index runs fastest.
    template <class T>
    static std::vector<std::vector<T>>& FillGridWith(std::vector<std::vector<T>>& grid, auto&& with) {
        for (int j = 0; !grid.empty() && j < Count(grid.front()); ++j) {
            for (int i = 0; i < Count(grid); ++i) grid[i][j] = Produce(with, i, j);
        }
        return grid;
    }

    /// Replaces the contents by `count` items, made as for FillWith.
    template <class Collection>
    static Collection& InitWith(Collection& collection, auto&& with, int count) {
        collection.clear();
        for (int i = 0; i < count; ++i) collection.insert(collection.end(), Produce(with, i));
        return collection;
    }

    template <class List>
    static typename List::value_type FirstObject(const List& list) {
        return list.empty() ? typename List::value_type{} : list.front();
    }

    template <class List>
    static typename List::value_type LastObject(const List& list) {
        return list.empty() ? typename List::value_type{} : list.back();
    }

    /// Stops at the first element for which `breakFunc` returns true.
    static void ForEach(const auto& sequence, auto&& breakFunc) { std::ranges::find_if(sequence, breakFunc); }

    /// `random(min, maxExclusive)` is not called for an empty list.
    template <class List>
    static typename List::value_type RandomObject(const List& list, auto&& random) {
        return list.empty() ? typename List::value_type{} : list[random(0, Count(list))];
    }
    static auto RandomObject(const auto& list) { return RandomObject(list, EngineRandom); }

    /// That many different elements in random order: at least one, and at most all.
    template <class Sequence>
    static auto RandomObjects(const Sequence& sequence, int elementsCount) {
        std::vector<typename Sequence::value_type> picks(sequence.begin(), sequence.end());
        Shuffle(picks);
        picks.erase(picks.begin() + std::min(std::max(elementsCount, 1), Count(picks)), picks.end());
        return picks;
    }

    /// A copy without that element; a whole copy for an index outside the list.
    template <class T>
    static std::vector<T> RemoveAt(std::vector<T> list, int index) {
        if (index >= 0 && index < Count(list)) list.erase(list.begin() + index);
        return list;
    }

    /// Not std::shuffle, whose draws differ between standard libraries.
    static void Shuffle(auto& list, auto&& random) {
        for (int n = Count(list); n > 1; --n) std::iter_swap(list.begin() + random(0, n), list.begin() + (n - 1));
    }
    static void Shuffle(auto& list) { Shuffle(list, EngineRandom); }

private:
    static int Count(const auto& list) { return static_cast<int>(std::size(list)); }
    static int EngineRandom(int min, int maxExclusive) { return Random::Range(min, maxExclusive); }

    template <class With, class... Index>
    static auto Produce(With& with, Index... index) {
        if constexpr (std::invocable<With&, Index...>) {
            return with(index...);
        } else if constexpr (std::invocable<With&>) {
            return with();
        } else {
            return with;
        }
    }
};

}  // namespace Inkvale
