#include "engine/base/Fields.h"

#include <charconv>

#include "engine/base/TypeName.h"
#include "engine/scene/Template.h"

namespace Inkvale {
namespace {

/// Those of the writing that is under way. Codecs are handed nothing but their value.
thread_local WriteOptions writeOptions;

class WritingVisitor final : public FieldVisitor {
public:
    void Visit(std::string_view name, void* value, const FieldType& type) override { json[name] = type.write(value); }

    Json json = Json::MakeObject();
};

/// First walks the source, noting where its fields are; then walks the clone, copying them in the same order.
class CopyingVisitor final : public FieldVisitor {
public:
    explicit CopyingVisitor(CloneMap& clones) : clones(clones) {}

    void Visit(std::string_view, void* value, const FieldType& type) override {
        if (isCopying) {
            type.copy(value, sources.at(copied++), clones);
        } else {
            sources.push_back(value);
        }
    }

    bool isCopying = false;

private:
    CloneMap& clones;
    std::vector<const void*> sources;
    std::size_t copied = 0;
};

template <class Number>
bool ParseNumber(const std::string& text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

/// Texts are accepted so that "NaN" and "Infinity" read back.
double ReadReal(const Json& json) {
    double real = 0.0;
    return json.IsString() && ParseNumber(json.AsString(), real) ? real : json.AsDouble();
}

template <std::size_t Size>
using Names = std::array<std::string_view, Size>;

constexpr Names<4> Axes{"x", "y", "z", "w"};
constexpr Names<4> Channels{"r", "g", "b", "a"};
constexpr Names<4> RectSides{"x", "y", "width", "height"};

/// Numbers that the JSON does not give keep their values.
void ReadNumbers(std::span<float> numbers, const Names<4>& names, const Json& json, FieldReader& reader) {
    if (json.IsNumber()) {
        std::ranges::fill(numbers, json.AsFloat());
    } else if (json.IsArray()) {
        const Json::Array& elements = json.AsArray();
        if (elements.size() < 2 || elements.size() > numbers.size()) {
            reader.Fail(fmt::format("expected 2 to {} numbers", numbers.size()));
        }
        for (std::size_t i = 0; i < elements.size(); ++i) numbers[i] = static_cast<float>(ReadReal(elements[i]));
    } else {
        reader.ReadRecord(json, [&](FieldVisitor& visit) {
            for (std::size_t i = 0; i < numbers.size(); ++i) visit(names[i], numbers[i]);
        });
    }
}

Json WriteNumbers(std::span<const float> numbers, const Names<4>& names) {
    Json json;
    for (std::size_t i = 0; i < numbers.size(); ++i) json[names[i]] = numbers[i];
    return json;
}

/// A type that is nothing but floats, as their array. glm's types are not trivially copyable, since they zero
/// themselves when default-constructed, so they are copied through their subscript, which follows their layout.
template <class T>
auto FloatsOf(const T& value) {
    std::array<float, sizeof(T) / sizeof(float)> numbers;
    if constexpr (std::is_trivially_copyable_v<T>) {
        std::memcpy(numbers.data(), &value, sizeof value);
    } else {
        for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = value[static_cast<glm::length_t>(i)];
    }
    return numbers;
}

template <class T>
void ReadFloats(T& value, const Names<4>& names, const Json& json, FieldReader& reader) {
    auto numbers = FloatsOf(value);
    ReadNumbers(numbers, names, json, reader);
    if constexpr (std::is_trivially_copyable_v<T>) {
        std::memcpy(&value, numbers.data(), sizeof value);
    } else {
        for (std::size_t i = 0; i < numbers.size(); ++i) value[static_cast<glm::length_t>(i)] = numbers[i];
    }
}

template <class T>
Json WriteFloats(const T& value, const Names<4>& names) {
    return WriteNumbers(FloatsOf(value), names);
}

}  // namespace

void CloneMap::Add(const Object* source, Object* clone) {
    pairs.emplace_back(source, clone);
}

Object* CloneMap::Find(const Object* source) const {
    if (source == nullptr) return nullptr;
    const auto found = std::ranges::find(pairs, source, [](const auto& pair) { return pair.first; });
    return found != pairs.end() ? found->second : nullptr;
}

template <class T>
void BuiltInCodec<T>::Read(T& value, const Json& json, FieldReader& reader) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.IsNull() ? "" : json.AsString();
    } else if (json.IsNull()) {
        if constexpr (std::is_same_v<T, Color>) {
            if (reader.options.nullClearsColors) value = Color::Clear();
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadReal(json));
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
        Vector2 real = value;
        ReadFloats(real, Axes, json, reader);
        value = {RoundToInt(real.x), RoundToInt(real.y)};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        if (json.IsObject()) return ReadFloats(value, Axes, json, reader);
        Vector3 degrees;
        ReadFloats(degrees, Axes, json, reader);
        value = json.IsNumber() ? RotationAboutZ(degrees.z) : FromEuler(degrees);
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!json.IsString()) return ReadFloats(value, Channels, json, reader);
        const std::optional<Color> color = Color::FromHex(json.AsString());
        if (!color) reader.Fail(fmt::format("\"{}\" is not a colour", json.AsString()));
        value = *color;
    } else {
        ReadFloats(value, std::is_same_v<T, Rect> ? RectSides : Axes, json, reader);
    }
}

template <class T>
Json BuiltInCodec<T>::Write(const T& value) {
    if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
        return Json::MakeObject({{"x", value.x}, {"y", value.y}});
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!writeOptions.putsAlphaFirst) return WriteFloats(value, Channels);
        return Json::MakeObject({{"a", value.a}, {"r", value.r}, {"g", value.g}, {"b", value.b}});
    } else {
        return WriteFloats(value, std::is_same_v<T, Rect> ? RectSides : Axes);
    }
}

template struct BuiltInCodec<bool>;
template struct BuiltInCodec<float>;
template struct BuiltInCodec<double>;
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Json>;
template struct BuiltInCodec<Vector2>;
template struct BuiltInCodec<Vector3>;
template struct BuiltInCodec<Vector4>;
template struct BuiltInCodec<Vector2Int>;
template struct BuiltInCodec<Quaternion>;
template struct BuiltInCodec<Color>;
template struct BuiltInCodec<Rect>;

namespace FieldDetail {

void ReadRecord(void* record, ListFields list, const Json& json, FieldReader& reader) {
    reader.ReadRecord(json, [&](FieldVisitor& visit) { list(record, visit); });
}

Json WriteRecord(const void* record, ListFields list) {
    WritingVisitor visitor;
    list(const_cast<void*>(record), visitor);
    return std::move(visitor.json);
}

void CopyRecord(void* to, const void* from, ListFields list, CloneMap& clones) {
    CopyingVisitor visitor(clones);
    list(const_cast<void*>(from), visitor);
    visitor.isCopying = true;
    list(to, visitor);
}

void ReadAt(std::string_view name, void* value, const FieldType& type, const Json& json, FieldReader& reader) {
    const FieldReader::Place place(reader, name);
    reader.Locate([&] { type.read(value, json, reader); });
}

void ReadAt(std::size_t index, void* value, const FieldType& type, const Json& json, FieldReader& reader) {
    const FieldReader::Place place(reader, index);
    reader.Locate([&] { type.read(value, json, reader); });
}

void ReadRoot(void* value, const FieldType& type, const Json& json, ReadOptions options) {
    FieldReader reader(options);
    reader.Locate([&] { type.read(value, json, reader); });
}

Json WriteRoot(const void* value, const FieldType& type, WriteOptions options) {
    struct Restorer {
        ~Restorer() { writeOptions = outer; }
        WriteOptions outer;
    };
    const Restorer restorer{std::exchange(writeOptions, options)};
    return type.write(value);
}

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest) {
    std::int64_t integer = 0;
    if (!json.IsString() || !ParseNumber(json.AsString(), integer)) integer = json.AsInteger();
    if (integer < lowest || integer > highest) throw JsonError(fmt::format("{} is out of range", integer));
    return integer;
}

int ReadEnum(const EnumInfo& info, const Json& json, const FieldReader& reader) {
    if (json.IsArray()) {
        int flags = 0;
        for (const Json& flag : json.AsArray()) flags |= ReadEnum(info, flag, reader);
        return flags;
    }
    const std::optional<int> value = info.Parse(json.IsString() ? json.AsString() : std::to_string(json.AsInteger()));
    if (!value || (reader.options.isStrict && !info.IsDefined(*value))) {
        reader.Fail(fmt::format("{} is no member of {}", json.Dump(), info.Name()));
    }
    return *value;
}

Object* FindReference(const Json& json, const ReferenceType& type, FieldReader& reader) {
    const std::string_view path = json.AsString();
    if (path.starts_with('@')) return &Assets::Require<Template>(path.substr(1)).RootAs(type);
    if (!reader.findInTemplate) reader.Fail(fmt::format("a template is named with a leading @, as \"@{}\"", path));
    Object* found = reader.findInTemplate(path, type);
    if (found == nullptr) reader.Fail(fmt::format("no {} at \"{}\"", TypeName(type.type), path));
    return found;
}

std::shared_ptr<Object> MakeNamedClass(const Json& json, const ReferenceType& type) {
    const Json* name = json.Find("class");
    if (name == nullptr) return nullptr;
    const TypeRegistry::Entry* entry = TypeRegistry::Find(name->AsString());
    if (entry == nullptr) throw JsonError(fmt::format("unknown class {}", name->Dump()));
    std::shared_ptr<Object> object = TypeRegistry::MakeShared(*entry);
    if (!type.accepts(object.get())) throw JsonError(fmt::format("{} is no {}", entry->name, TypeName(type.type)));
    return object;
}

std::shared_ptr<Object> MakeSameClass(const Object& source) {
    const TypeRegistry::Entry* entry = TypeRegistry::Find(typeid(source));
    if (entry == nullptr) throw std::logic_error(TypeName(typeid(source)) + " must be registered to be cloned");
    return TypeRegistry::MakeShared(*entry);
}

}  // namespace FieldDetail
}  // namespace Inkvale
