#include "foundation/serialization/SerializeUtility.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/inspector/PropertyAttributes.h"

namespace Inkvale {

namespace {

struct FieldLister final : FieldVisitor {
    void Visit(std::string_view name, void* value, const FieldType& type) override {
        fields.push_back({std::string(name), value, &type});
    }

    std::vector<FieldInfo> fields;
};

}  // namespace

void SerializedField::Fields(FieldVisitor& visit) {
    visit("field", field);
    visit("jsonValue", jsonValue);
}

void SerializedField::ApplyValue(Object* object) const {
    const std::optional<FieldInfo> target = object ? SerializeUtility::GetDeepField(*object, field) : std::nullopt;
    if (!target) return;
    const Json value = Json::Parse(jsonValue);
    if (!value.IsNull()) FieldDetail::ReadRoot(target->address, *target->type, value, {.replacesCollections = true});
}

std::vector<FieldInfo> SerializeUtility::GetDeepFields(Object& object) {
    FieldLister lister;
    object.Fields(lister);
    return std::move(lister.fields);
}

std::optional<FieldInfo> SerializeUtility::GetDeepField(Object& object, std::string_view name) {
    const std::vector<FieldInfo> fields = GetDeepFields(object);
    const auto found = std::ranges::find(fields.rbegin(), fields.rend(), name, &FieldInfo::name);
    return found == fields.rend() ? std::nullopt : std::optional(*found);
}

OrderedMap<std::string, Json> SerializeUtility::FindFields(Object& object, std::optional<std::type_index> attribute) {
    OrderedMap<std::string, Json> values;
    const auto* marks = dynamic_cast<const IMarkedFields*>(&object);
    if (!marks || !attribute) return values;
    for (const FieldInfo& field : GetDeepFields(object)) {
        if (!marks->HasAttribute(field.name, *attribute)) continue;
        if (values.Contains(field.name)) throw std::invalid_argument("Two marked fields are named " + field.name);
        values[field.name] = field.Value();
    }
    return values;
}

std::vector<SerializedField> SerializeUtility::DiffFields(Object& reference, Object& instance,
                                                          std::type_index attribute) {
    const auto referenceValues = FindFields(reference, attribute);
    std::vector<SerializedField> differences;
    for (const auto& [name, value] : FindFields(instance, attribute)) {
        const Json* other = referenceValues.Find(name);
        if (!other || other->Dump() == value.Dump()) continue;
        differences.push_back({name, value.Dump()});
        CustomDebug::LogFormat("{0} : {1}", name, differences.back().jsonValue);
    }
    return differences;
}

}  // namespace Inkvale
