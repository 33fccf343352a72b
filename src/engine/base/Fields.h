#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/FieldReader.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Rect.h"
#include "engine/base/TypeRegistry.h"

/// A type lists its fields once; loading, saving, cloning and checking all come from that list:
///
///     void Spikes::Fields(FieldVisitor& visit) {
///         LevelObject::Fields(visit);
///         visit("damage", damage);
///     }
///
/// Include this file where `Fields` is defined. A header only declares `class FieldVisitor`.
namespace Inkvale {

/// Pairs the objects of a source with those of its clone.
class CloneMap {
public:
    void Add(const Object* source, Object* clone);
    /// Null for an object outside the source.
    Object* Find(const Object* source) const;

private:
    std::vector<std::pair<const Object*, Object*>> pairs;
};

/// How values of one type are read, written and cloned. Specialise it for a type with a form of its own:
///     static void Read(T& value, const Json& json, FieldReader& reader);
///     static Json Write(const T& value);
///     static void Copy(T& to, const T& from, CloneMap& clones);   // only if assignment is not enough
template <class T>
struct FieldCodec;

template <class T>
void CopyField(T& to, const T& from, CloneMap& clones) {
    if constexpr (requires { FieldCodec<T>::Copy(to, from, clones); }) {
        FieldCodec<T>::Copy(to, from, clones);
    } else {
        to = from;
    }
}

/// A codec with its type erased.
struct FieldType {
    void (*read)(void* value, const Json& json, FieldReader& reader);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, CloneMap& clones);
};

template <class T>
inline constexpr FieldType FieldTypeOf{
    [](void* value, const Json& json, FieldReader& reader) {
        FieldCodec<T>::Read(*static_cast<T*>(value), json, reader);
    },
    [](const void* value) -> Json { return FieldCodec<T>::Write(*static_cast<const T*>(value)); },
    [](void* to, const void* from, CloneMap& clones) {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
    }};

class FieldVisitor {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, &value, FieldTypeOf<T>);
    }

    virtual void Visit(std::string_view name, void* value, const FieldType& type) = 0;

protected:
    ~FieldVisitor() = default;
};

template <class T>
concept Record = requires(T& record, FieldVisitor& visit) { record.Fields(visit); };

/// The parts of the codecs that need no type, kept out of line so that game files compile quickly.
namespace FieldDetail {

using ListFields = void (*)(void* record, FieldVisitor& visit);

void ReadRecord(void* record, ListFields list, const Json& json, FieldReader& reader);
Json WriteRecord(const void* record, ListFields list);
void CopyRecord(void* to, const void* from, ListFields list, CloneMap& clones);
void ReadAt(std::string_view name, void* value, const FieldType& type, const Json& json, FieldReader& reader);
void ReadAt(std::size_t index, void* value, const FieldType& type, const Json& json, FieldReader& reader);
void ReadRoot(void* value, const FieldType& type, const Json& json, ReadOptions options);
Json WriteRoot(const void* value, const FieldType& type, WriteOptions options);
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest);
int ReadEnum(const EnumInfo& info, const Json& json, const FieldReader& reader);
Object* FindReference(const Json& json, const ReferenceType& type, FieldReader& reader);
/// The object of the class that the member "class" names, or null without that member.
std::shared_ptr<Object> MakeNamedClass(const Json& json, const ReferenceType& type);
std::shared_ptr<Object> MakeSameClass(const Object& source);

template <class T>
inline constexpr ListFields ListOf = [](void* record, FieldVisitor& visit) { static_cast<T*>(record)->Fields(visit); };

}  // namespace FieldDetail

template <class T>
ReferenceType ReferenceTypeOf() {
    return {typeid(T), [](Object* object) { return dynamic_cast<T*>(object) != nullptr; }};
}

/// Vectors are `[x, y]` in content and `{"x":…}` when stored; both are read, and one number stands for all axes.
/// Colours are also "#rrggbb" or "#rrggbbaa". A rotation is its Euler angles, or one angle about z.
template <class T>
concept BuiltInField = std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, Json> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                       std::is_same_v<T, Vector4> || std::is_same_v<T, Vector2Int> || std::is_same_v<T, Quaternion> ||
                       std::is_same_v<T, Color> || std::is_same_v<T, Rect>;

template <class T>
struct BuiltInCodec {
    static void Read(T& value, const Json& json, FieldReader& reader);
    static Json Write(const T& value);
};

template <BuiltInField T>
struct FieldCodec<T> : BuiltInCodec<T> {};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, FieldReader&) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        if (!json.IsNull()) value = static_cast<T>(FieldDetail::ReadInteger(json, Limits::min(), Limits::max()));
    }
    static Json Write(const T& value) { return value; }
};

/// Read from a name, an integer, or a list of names for flags; written as the integer.
template <DescribedEnum T>
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, FieldReader& reader) {
        if (!json.IsNull()) value = static_cast<T>(FieldDetail::ReadEnum(DescribeEnum(value), json, reader));
    }
    static Json Write(const T& value) { return static_cast<int>(value); }
};

template <Record T>
struct RecordCodec {
    static void Read(T& value, const Json& json, FieldReader& reader) {
        FieldDetail::ReadRecord(&value, FieldDetail::ListOf<T>, json, reader);
    }
    static Json Write(const T& value) { return FieldDetail::WriteRecord(&value, FieldDetail::ListOf<T>); }
    static void Copy(T& to, const T& from, CloneMap& clones) {
        FieldDetail::CopyRecord(&to, &from, FieldDetail::ListOf<T>, clones);
    }
};

template <Record T>
struct FieldCodec<T> : RecordCodec<T> {
    static void Read(T& value, const Json& json, FieldReader& reader) {
        if constexpr (!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> &&
                      std::is_move_assignable_v<T>) {
            if (reader.options.replacesRecords) value = T();
        }
        RecordCodec<T>::Read(value, json, reader);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Json& json, FieldReader& reader) {
        if (reader.options.replacesCollections || json.IsNull()) values.clear();
        if (json.IsNull()) return;
        std::size_t index = 0;
        for (const Json& element : json.AsArray()) {
            T value{};
            FieldDetail::ReadAt(index++, &value, FieldTypeOf<T>, element, reader);
            values.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& values) {
        Json json = Json::MakeArray();
        for (const T& value : values) json.Push(FieldCodec<T>::Write(value));
        return json;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, CloneMap& clones) {
        if constexpr (std::is_scalar_v<T>) {
            to = from;
        } else {
            to.clear();
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], clones);
        }
    }
};

template <class T, std::size_t Size>
struct FieldCodec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& values, const Json& json, FieldReader& reader) {
        if (json.AsArray().size() != Size) reader.Fail(fmt::format("expected {} elements", Size));
        for (std::size_t i = 0; i < Size; ++i)
            FieldDetail::ReadAt(i, &values[i], FieldTypeOf<T>, json.AsArray()[i], reader);
    }
    static Json Write(const std::array<T, Size>& values) {
        return FieldCodec<std::vector<T>>::Write({values.begin(), values.end()});
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, CloneMap& clones) {
        for (std::size_t i = 0; i < Size; ++i) CopyField(to[i], from[i], clones);
    }
};

/// Keys are texts, integers or enumerations; the last are written by name.
template <class Key, class Value>
struct FieldCodec<OrderedMap<Key, Value>> {
    static void Read(OrderedMap<Key, Value>& map, const Json& json, FieldReader& reader) {
        if (reader.options.replacesCollections || json.IsNull()) map.clear();
        if (json.IsNull()) return;
        for (const auto& [name, member] : json.AsObject()) {
            Key key{};
            Value value{};
            FieldDetail::ReadAt(name, &key, FieldTypeOf<Key>, name, reader);
            FieldDetail::ReadAt(name, &value, FieldTypeOf<Value>, member, reader);
            map[key] = std::move(value);
        }
    }
    static Json Write(const OrderedMap<Key, Value>& map) {
        Json json = Json::MakeObject();
        for (const auto& [key, value] : map) json[fmt::format("{}", key)] = FieldCodec<Value>::Write(value);
        return json;
    }
    static void Copy(OrderedMap<Key, Value>& to, const OrderedMap<Key, Value>& from, CloneMap& clones) {
        to.clear();
        for (const auto& [key, value] : from) CopyField(to[key], value, clones);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, FieldReader& reader) {
        if (json.IsNull()) return value.reset();
        if (!value) value = T{};
        FieldCodec<T>::Read(*value, json, reader);
    }
    static Json Write(const std::optional<T>& value) { return value ? FieldCodec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, CloneMap& clones) {
        to.reset();
        if (!from) return;
        to = T{};
        CopyField(*to, *from, clones);
    }
};

/// An owned record. If it is an `Object`, content may name a registered subclass in the member "class".
template <Record T>
struct FieldCodec<std::shared_ptr<T>> {
    static constexpr bool IsObject = std::is_base_of_v<Object, T>;

    static void Read(std::shared_ptr<T>& value, const Json& json, FieldReader& reader) {
        if (json.IsNull()) return value.reset();
        if (reader.options.replacesCollections) value.reset();
        if constexpr (IsObject) {
            if (auto named = FieldDetail::MakeNamedClass(json, ReferenceTypeOf<T>())) {
                value = std::dynamic_pointer_cast<T>(named);
            }
        }
        if (!value) value = MakeDefault();
        RecordCodec<T>::Read(*value, json, reader);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? RecordCodec<T>::Write(*value) : Json(); }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, CloneMap& clones) {
        if (!from) return to.reset();
        if constexpr (IsObject) {
            const T& source = *from;
            to = typeid(source) == typeid(T) ? MakeDefault()
                                             : std::dynamic_pointer_cast<T>(FieldDetail::MakeSameClass(source));
        } else {
            to = MakeDefault();
        }
        RecordCodec<T>::Copy(*to, *from, clones);
    }

private:
    static std::shared_ptr<T> MakeDefault() {
        if constexpr (!std::is_default_constructible_v<T>) {
            throw JsonError("\"class\" is missing");
        } else if constexpr (IsObject) {
            return Make<T>();
        } else {
            return std::make_shared<T>();
        }
    }
};

/// For an asset, its path. Otherwise an object of the same template ("Label", "Panel/Label", "." or ".."), or
/// another template ("@templates/Arrow"); a component is looked for on that object.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, FieldReader& reader) {
        if (json.IsNull() || json == "") {
            value = nullptr;
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            value = &Assets::Require<T>(json.AsString());
        } else {
            value = dynamic_cast<T*>(FieldDetail::FindReference(json, ReferenceTypeOf<T>(), reader));
        }
    }
    static Json Write(const Ref<T>& value) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            if (value) return value->Path();
        }
        return {};
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, CloneMap& clones) {
        Object* clone = std::is_base_of_v<Asset, T> ? nullptr : clones.Find(from.GetLifetime().Get());
        to = clone ? Ref<T>(dynamic_cast<T*>(clone)) : from;
    }
};

/// The stored form of a value.
template <class T>
Json ToJson(const T& value) {
    return FieldCodec<T>::Write(value);
}

template <class T>
Json ToJson(const T& value, WriteOptions options) {
    return FieldDetail::WriteRoot(&value, FieldTypeOf<T>, options);
}

/// Merges JSON into a value. Throws `FieldError`.
template <class T>
void ReadJson(T& value, const Json& json, ReadOptions options = {}) {
    FieldDetail::ReadRoot(&value, FieldTypeOf<T>, json, options);
}

template <class T>
T FromJson(const Json& json, ReadOptions options = {}) {
    T value{};
    ReadJson(value, json, options);
    return value;
}

}  // namespace Inkvale
