#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Json.h"

namespace Inkvale {

class FieldVisitor;
class Object;

/// A value that does not fit its field. The message starts with the place, such as "weapons[2].speed".
class FieldError : public JsonError {
public:
    using JsonError::JsonError;
};

/// The defaults are those of stored records: unknown members are ignored, and lists and maps are filled further.
struct ReadOptions {
    /// Refuses unknown members and enumeration values.
    bool isStrict = false;
    bool replacesCollections = false;
    /// A record held by value starts from its own defaults, not from what its owner's constructor put in it.
    bool replacesRecords = false;
    /// Null gives a colour with all channels 0, where it would leave the colour as it is.
    bool nullClearsColors = false;

    static constexpr ReadOptions Content() { return {.isStrict = true, .replacesCollections = true}; }
};

struct WriteOptions {
    /// A colour's members come as a, r, g, b.
    bool putsAlphaFirst = false;
};

/// The kind of object that a reference asks for.
struct ReferenceType {
    const std::type_info& type;
    bool (*accepts)(Object*);
};

/// The state of one reading of JSON into fields.
class FieldReader {
public:
    /// Names the part being read for as long as it exists.
    class Place {
    public:
        Place(FieldReader& reader, std::string_view name);
        Place(FieldReader& reader, std::size_t index);
        ~Place() { reader.place.resize(length); }

    private:
        FieldReader& reader;
        std::size_t length;
    };

    explicit FieldReader(ReadOptions options = {}) : options(options) {}

    [[noreturn]] void Fail(std::string_view reason) const;
    /// Runs `read` and gives any error that has no place yet the present one.
    void Locate(const std::function<void()>& read) const;
    /// Reads the members of a JSON object into the fields that `list` names.
    void ReadRecord(const Json& json, const std::function<void(FieldVisitor&)>& list);

    const ReadOptions options;
    /// Finds an object of the template being read; unset outside templates.
    std::function<Object*(std::string_view path, const ReferenceType&)> findInTemplate;

private:
    std::string place;
};

}  // namespace Inkvale
