/*
 * Stores the pairs in one vector and searches it from the front, so iteration follows insertion
 * order. The other look-ups and `operator[]` build on `Find`, which takes anything that compares
 * with a key.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Inkvale {

/// A small map that keeps insertion order. Look-up is linear, and adding or erasing invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Takes the entries as they are, repeated keys included. With {a, 1} and {a, 2}, the size is 2
    // and `Find` gives 1.
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    /// The value under the key, or null.
    template <class Lookup>
    const Value* Find(const Lookup& key) const {
        for (const value_type& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    template <class Lookup>
    Value* Find(const Lookup& key) {
        // Casting const away is sound here, because this map itself is not const.
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class Lookup>
    bool Contains(const Lookup& key) const {
        return Find(key) != nullptr;
    }

    template <class Lookup>
    const Value& At(const Lookup& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }

    // Returns a copy, so unlike `At` the result outlives later changes to the map.
    template <class Lookup>
    Value GetOr(const Lookup& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // A missing key is added at the end with a value-initialised value, so even reading through
    // this can grow the map.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    // Removes every entry with the key and keeps the order of the rest.
    template <class Lookup>
    bool Erase(const Lookup& key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    // Order counts: the same pairs added in another order compare unequal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

private:
    std::vector<value_type> entries;
};

}  // namespace Inkvale
