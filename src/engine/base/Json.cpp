/*
 * Holds a JSON value as a variant and gives checked access to it. The `Is` methods look only at
 * the kind held, the `As` methods go through `Expect`, which throws `JsonError` on a mismatch, and
 * the lookups by name all rest on the const `Find`. Members lie in a plain vector, so a lookup is
 * a linear search, and a pointer or reference to a member lasts only until members are added or
 * removed.
 */
#include "engine/base/Json.h"

#include <charconv>

namespace Inkvale {

// The special members are defined here because the variant holds vectors of `Member`, which is
// still incomplete inside the class. The default is the variant's first alternative, null.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool boolean) : value(boolean) {}
Json::Json(std::int64_t integer) : value(integer) {}
Json::Json(double real) : value(real) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Goes through the shortest text instead of widening directly: 0.1f becomes the double 0.1, where
// a plain cast would give about 0.10000000149.
Json::Json(float real) {
    std::array<char, 32> digits{};
    double widened = real;
    std::from_chars(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), real).ptr, widened);
    value = widened;
}

// Takes its argument by value, so assigning a value one of its own members works: the member is
// copied or moved out before the old contents are destroyed.
Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    return *this;
}

Json Json::MakeObject(Members members) {
    return members;
}

Json Json::MakeObject() {
    return Members{};
}

Json Json::MakeArray() {
    return Array{};
}

template <class T>
const T& Json::Expect(std::string_view expected) const {
    // Indexed by `value.index()`, so the order must follow the variant's alternatives.
    static constexpr std::array kinds{"null", "true or false", "an integer", "a real", "a text", "a list", "an object"};
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(fmt::format("expected {}, found {}", expected, kinds[value.index()]));
}

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(value);
}

bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Members>(value);
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    const double* real = std::get_if<double>(&value);
    // The range is tested before the cast, which would be undefined for a larger real. 50.0 gives
    // 50; 50.5, NaN and the infinities fall through to `Expect` and throw.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("an integer");
}

double Json::AsDouble() const {
    // Integers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    // From the back, so that of two members with one name the later counts.
    const Members& members = AsObject();
    const auto member = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return member != members.rend() ? &member->value : nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw JsonError(fmt::format("\"{}\" is missing", name));
}

Json& Json::operator[](std::string_view name) {
    // Only null turns into an object. For any other kind `Find` gives null and `AsObject` below
    // throws.
    if (IsNull()) value = Members{};
    if (Json* member = Find(name)) return *member;
    AsObject().push_back({std::string(name), {}});
    return AsObject().back().value;
}

Json Json::Take(std::string_view name) {
    Json* member = Find(name);
    if (member == nullptr) return {};
    Json taken = std::move(*member);
    // Removes every member of that name, not just the one taken; otherwise an earlier duplicate
    // would come to light. From {"a":1,"a":2}, taking "a" returns 2 and leaves {}.
    std::erase_if(AsObject(), [&](const Member& other) { return other.name == name; });
    return taken;
}

void Json::Push(Json element) {
    if (IsNull()) value = Array{};
    AsArray().push_back(std::move(element));
}

bool Json::operator==(const Json& other) const {
    // Two integers are compared as such, because as doubles 2^53 and 2^53 + 1 would be equal. Only
    // a mixed pair or two reals go through `AsDouble`, so 1 equals 1.0.
    if (IsInteger() && other.IsInteger()) return AsInteger() == other.AsInteger();
    if (IsNumber() && other.IsNumber()) return AsDouble() == other.AsDouble();
    if (value.index() != other.value.index()) return false;
    if (IsBool()) return AsBool() == other.AsBool();
    if (IsString()) return AsString() == other.AsString();
    if (IsArray()) return AsArray() == other.AsArray();
    if (IsNull()) return true;
    // Members are matched by name, so their order does not count. The sizes are compared first,
    // since the loop would not notice an extra member of `other`.
    return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), [&](const Member& member) {
               const Json* counterpart = other.Find(member.name);
               return counterpart != nullptr && *counterpart == member.value;
           });
}

}  // namespace Inkvale
