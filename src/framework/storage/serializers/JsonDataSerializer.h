/*
 * Both forms carry the same JSON text, since the stream methods go through the string ones.
 */
#pragma once

#include "framework/storage/serializers/JsonDataSerializerBase.h"

namespace Inkvale::Framework {

/// Compact JSON text in UTF-8.
class JsonDataSerializer : public JsonDataSerializerBase {
public:
    using JsonDataSerializerBase::JsonDataSerializerBase;

    void Serialize(Stream& stream, const DataModel& value) override { stream.Write(Serialize(value)); }
    std::shared_ptr<DataModel> Deserialize(Stream& stream, const ModelType& type) override {
        // The string overload is chosen here, and the temporary text lives until that call
        // returns, so the view of it stays valid.
        return Deserialize(stream.ReadToEnd(), type);
    }
    std::string Serialize(const DataModel& value) override { return Write(value).Dump(); }
    std::shared_ptr<DataModel> Deserialize(std::string_view value, const ModelType& type) override {
        return Read(Json::Parse(value), type);
    }
};

}  // namespace Inkvale::Framework
