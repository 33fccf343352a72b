/*
 * Converts between models and JSON values under the settings given at construction.
 */
#include "framework/storage/serializers/JsonDataSerializerBase.h"

#include "engine/base/Fields.h"

namespace Inkvale::Framework {

Json JsonDataSerializerBase::Write(const DataModel& value) const {
    return ToJson(value, settings.writing);
}

std::shared_ptr<DataModel> JsonDataSerializerBase::Read(const Json& json, const ModelType& type) const {
    // Tested before a model is created, so a stored null stays distinct from an empty model.
    if (json.IsNull()) return nullptr;
    auto model = type.create();
    ReadJson(*model, json, settings.reading);
    return model;
}

}  // namespace Inkvale::Framework
