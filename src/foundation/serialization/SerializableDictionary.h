#pragma once

#include "engine/base/Fields.h"

namespace Inkvale {

/// A map that content gives as two parallel lists, "keysList" and "valuesList". Changes at run time are not written
/// back.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    struct Lists {
        void Fields(FieldVisitor& visit) {
            visit("keysList", keysList);
            visit("valuesList", valuesList);
        }

        std::vector<TKey> keysList;
        std::vector<TValue> valuesList;
    };

    /// Rebuilds the map. A key that is listed twice keeps its last value, and one without a value is left out.
    void OnAfterDeserialize() {
        dictionary.clear();
        for (std::size_t i = 0; i < std::min(lists.keysList.size(), lists.valuesList.size()); ++i) {
            dictionary[lists.keysList[i]] = lists.valuesList[i];
        }
    }

    /// Throws std::out_of_range for a missing key.
    const TValue& Get(const TKey& key) const { return dictionary.At(key); }
    TValue Item(const TKey& key, TValue defaultValue = {}) const {
        return dictionary.GetOr(key, std::move(defaultValue));
    }
    /// Null for a missing key.
    const TValue* TryGetValue(const TKey& key) const { return dictionary.Find(key); }
    bool ContainsKey(const TKey& key) const { return dictionary.Contains(key); }
    bool ContainsValue(const TValue& value) const { return std::ranges::count(dictionary, value, &Pair::second) > 0; }
    int Count() const { return static_cast<int>(dictionary.size()); }
    std::vector<TKey> Keys() const { return Column(&Pair::first); }
    std::vector<TValue> Values() const { return Column(&Pair::second); }

    void Set(const TKey& key, TValue value) { dictionary[key] = std::move(value); }
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("The key is in the dictionary already");
        Set(key, std::move(value));
    }
    bool Remove(const TKey& key) { return dictionary.Erase(key); }
    void Clear() { dictionary.clear(); }

    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }

    Lists lists;

private:
    using Pair = std::pair<TKey, TValue>;

    template <class T>
    std::vector<T> Column(T Pair::*member) const {
        std::vector<T> column;
        for (const Pair& pair : dictionary) column.push_back(pair.*member);
        return column;
    }

    OrderedMap<TKey, TValue> dictionary;
};

/// For the dictionary and its subclasses.
template <class T>
    requires requires(T& dictionary) {
        typename T::Lists;
        dictionary.OnAfterDeserialize();
    }
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, FieldReader& reader) {
        RecordCodec<typename T::Lists>::Read(value.lists, json, reader);
        value.OnAfterDeserialize();
    }
    static Json Write(const T& value) { return ToJson(value.lists); }
    static void Copy(T& to, const T& from, CloneMap& clones) {
        CopyField(to.lists, from.lists, clones);
        to.OnAfterDeserialize();
    }
};

}  // namespace Inkvale
