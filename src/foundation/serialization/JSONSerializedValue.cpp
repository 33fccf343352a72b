/*
 * Converts a held value to and from two strings, JSON text and a class name. On reading, the name
 * selects the class to create through TypeRegistry, and text without a name becomes a plain Json
 * value. Copy goes through the same stored form, so the two holders do not share an object.
 */
#include "foundation/serialization/JSONSerializedValue.h"

namespace Inkvale {

namespace {

struct StoredForm {
    void Fields(FieldVisitor& visit) {
        visit("json", json);
        visit("type", type);
    }

    std::string json;
    std::string type;
};

// Looks up the object's dynamic class, so a subclass is stored under its own name.
const TypeRegistry::Entry* ClassOf(const Object& object) {
    return TypeRegistry::Find(typeid(object));
}

}  // namespace

void JSONSerializedValue::SetValue(const std::shared_ptr<Object>& object) {
    // Checked here because Write dereferences both the object and its registry entry without a
    // test.
    if (!object || !ClassOf(*object)) throw std::invalid_argument("The value must be an object of a registered class");
    value = object;
}

void FieldCodec<JSONSerializedValue>::Read(JSONSerializedValue& holder, const Json& json, FieldReader& reader) {
    StoredForm stored;
    RecordCodec<StoredForm>::Read(stored, json, reader);
    // With no text the holder keeps whatever value it had.
    if (stored.json.empty()) return;
    if (stored.type.empty()) {
        holder.value.emplace<Json>(Json::Parse(stored.json));
        return;
    }
    const TypeRegistry::Entry* entry = TypeRegistry::Find(stored.type);
    if (!entry) reader.Fail(fmt::format("unknown class \"{}\"", stored.type));
    const std::shared_ptr<Object> object = TypeRegistry::MakeShared(*entry);
    ReadJson(*object, Json::Parse(stored.json), reader.options);
    // Assigned last, so an exception while parsing or reading leaves the previous value in place.
    holder.value = object;
}

Json FieldCodec<JSONSerializedValue>::Write(const JSONSerializedValue& holder) {
    StoredForm stored;
    // An empty holder matches neither branch and writes two empty strings, which Read takes as
    // nothing to load.
    if (const auto* object = std::get_if<std::shared_ptr<Object>>(&holder.value)) {
        stored = {ToJson(**object).Dump(), ClassOf(**object)->name};
    } else if (const auto* plain = std::get_if<Json>(&holder.value)) {
        stored.json = plain->Dump();
    }
    return ToJson(stored);
}

void FieldCodec<JSONSerializedValue>::Copy(JSONSerializedValue& to, const JSONSerializedValue& from, CloneMap&) {
    to = FromJson<JSONSerializedValue>(Write(from), {.replacesCollections = true});
}

}  // namespace Inkvale
