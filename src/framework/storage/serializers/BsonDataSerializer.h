/*
 * Turns a model into a JSON value with the base's Write and encodes that as BSON; reading decodes
 * the BSON and hands it to the base's Read.
 */
#pragma once

#include "framework/storage/io/Base64Stream.h"
#include "framework/storage/serializers/JsonDataSerializerBase.h"

namespace Inkvale::Framework {

/// One BSON document; as text, its Base64.
class BsonDataSerializer : public JsonDataSerializerBase {
public:
    using JsonDataSerializerBase::JsonDataSerializerBase;

    void Serialize(Stream& stream, const DataModel& value) override { stream.Write(Write(value).ToBson()); }
    std::shared_ptr<DataModel> Deserialize(Stream& stream, const ModelType& type) override {
        // Reads up to the end of the stream, so nothing else may follow the document there.
        return Read(Json::FromBson(stream.ReadToEnd()), type);
    }
    // Base64 makes four characters of every three bytes: a document of 30 bytes becomes a text of
    // 40.
    std::string Serialize(const DataModel& value) override { return Base64Stream::Encode(Write(value).ToBson()); }
    std::shared_ptr<DataModel> Deserialize(std::string_view value, const ModelType& type) override {
        return Read(Json::FromBson(Base64Stream::Decode(value)), type);
    }
};

}  // namespace Inkvale::Framework
