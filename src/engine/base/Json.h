#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Inkvale {

/// Text that is not JSON, or a value of another kind than the one asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order, 64-bit integers are exact, and a whole real stays a real ("50.0").
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    static constexpr std::size_t MaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool boolean);
    Json(std::int64_t integer);
    template <std::integral Integer>
    Json(Integer integer) : Json(static_cast<std::int64_t>(integer)) {}
    /// Keeps the shortest decimal that reads back as the same float: 0.1f is written "0.1".
    Json(float real);
    Json(double real);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Members members);
    /// Any other pointer would silently become a boolean.
    Json(const void*) = delete;
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json MakeObject(Members members);
    static Json MakeObject();
    static Json MakeArray();

    /// Comments are allowed. Throws `JsonError`, with line and column, for bad or too deeply nested text.
    static Json Parse(std::string_view text);
    /// Compact, or with that many spaces of indentation. NaN and the infinities are written as texts.
    std::string Dump(int indent = 0) const;
    static Json FromBson(std::string_view bytes);
    /// Only an object can be written as BSON.
    std::string ToBson() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Each of these throws `JsonError` for a value of another kind. A whole real counts as an integer.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member of that name, or null; also null when this is not an object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    const Json& At(std::string_view name) const;
    /// Adds the member if it is absent; a null value becomes an object first.
    Json& operator[](std::string_view name);
    /// Removes the member and returns its value, or a null value.
    Json Take(std::string_view name);
    /// Appends an element; a null value becomes an array first.
    void Push(Json element);

    /// Numbers compare by value, whatever their kind.
    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(std::string_view expected) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members> value;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace Inkvale
