#pragma once

#include <functional>
#include <type_traits>

namespace Inkvale {

/// The first row of a settings table whose `field` holds the key, or null.
template <class Rows, class Field, class Key>
const typename Rows::value_type* FindRow(const Rows& rows, Field field, const Key& key) {
    for (const auto& row : rows) {
        if (std::invoke(field, row) == key) return &row;
    }
    return nullptr;
}

/// A field of a row that may be missing.
template <class Row, class Value, class Owner>
Value ValueOf(const Row* row, Value Owner::*field, std::type_identity_t<Value> fallback = {}) {
    return row != nullptr ? row->*field : fallback;
}

}  // namespace Inkvale
