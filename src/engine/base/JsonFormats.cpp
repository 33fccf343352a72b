/*
 * Translates between `Json` and the nlohmann library, for JSON text and BSON alike. Reading
 * streams parser events into `Builder`, which assembles the `Json` directly with no library tree
 * in between. Writing goes the other way through a full copy made by `ToLibrary`, which the
 * library then serializes. Failures in reading and in writing BSON leave here as `JsonError`, so
 * callers need not know the library's exceptions.
 */
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace Inkvale {
namespace {

using Library = nlohmann::ordered_json;

/// Builds a `Json` from the parser's events. It stops at the depth limit, before the parser can recurse further.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // The parser reports integers without a minus sign here. One above the signed range, such as
    // 9223372036854775808, is kept as a real and may lose its last digits.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(Library::binary_t&) override { throw JsonError("binary values are not supported"); }
    bool start_object(std::size_t) override { return Open(Json::MakeObject()); }
    bool start_array(std::size_t) override { return Open(Json::MakeArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The null value is a placeholder, which `Put` overwrites when the member's value is
        // complete.
        open.back().AsObject().push_back({std::move(name), {}});
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
        // Cuts off the library's bracketed error id and keeps at most 300 bytes of the rest.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2, 300)));
    }

private:
    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().Push(std::move(value));
        } else {
            open.back().AsObject().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (open.size() == Json::MaxDepth) throw JsonError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    // The container must leave the stack before `Put`, which then sees its parent on top. For
    // {"a":[1]}, the list is moved into the waiting member "a", and closing the object then finds
    // the stack empty and makes it the root.
    bool Close() {
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    // The containers not yet closed, outermost first. Each is joined to its parent only in
    // `Close`.
    std::vector<Json> open;
};

Json Read(std::string_view bytes, Library::input_format_t format) {
    Builder builder;
    // The two flags refuse anything left after the value and skip comments.
    if (!Library::sax_parse(bytes.begin(), bytes.end(), &builder, format, true, true)) throw JsonError("unreadable");
    return std::move(builder.root);
}

Library ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Must come before the test for `IsNumber`, which is true for integers too and would write 50
    // as 50.0.
    if (json.IsInteger()) return json.AsInteger();
    if (json.IsString()) return json.AsString();
    if (json.IsNumber()) {
        const double real = json.AsDouble();
        // The library would write null for these. Read back, they are texts, not numbers.
        if (std::isnan(real)) return "NaN";
        if (std::isinf(real)) return real > 0 ? "Infinity" : "-Infinity";
        return real;
    }
    Library converted;
    if (json.IsArray()) {
        converted = Library::array();
        for (const Json& element : json.AsArray()) converted.push_back(ToLibrary(element));
    } else if (json.IsObject()) {
        converted = Library::object();
        // Of two members with one name the later value wins, as in `Json::Find`.
        for (const auto& [name, value] : json.AsObject()) converted[name] = ToLibrary(value);
    }
    return converted;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    return Read(text, Library::input_format_t::json);
}

Json Json::FromBson(std::string_view bytes) {
    return Read(bytes, Library::input_format_t::bson);
}

std::string Json::Dump(int indent) const {
    // The library takes a negative indent for compact output; 0 would still break lines. Bytes
    // that are not valid UTF-8 are replaced instead of throwing.
    return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false, Library::error_handler_t::replace);
}

std::string Json::ToBson() const {
    std::string bytes;
    try {
        Library::to_bson(ToLibrary(*this), bytes);
    } catch (const Library::exception& error) {
        throw JsonError(error.what());
    }
    return bytes;
}

}  // namespace Inkvale
