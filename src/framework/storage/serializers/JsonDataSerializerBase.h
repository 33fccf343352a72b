#pragma once

#include "engine/base/FieldReader.h"
#include "framework/storage/serializers/ISerializer.h"

namespace Inkvale::Framework {

struct SerializerSettings {
    ReadOptions reading;
    WriteOptions writing;
};

/// What the JSON and the BSON serializer share: the way between a model's fields and a JSON value.
class JsonDataSerializerBase : public IStreamSerializer, public IStringSerializer {
public:
    /// What is stored replaces what a constructor made, and colours are written as a, r, g, b.
    static SerializerSettings CreateDefaultSettings() {
        return {{.replacesCollections = true, .replacesRecords = true, .nullClearsColors = true},
                {.putsAlphaFirst = true}};
    }

    explicit JsonDataSerializerBase(SerializerSettings settings = CreateDefaultSettings()) : settings(settings) {}

protected:
    Json Write(const DataModel& value) const;
    /// Always into a new model. A JSON null gives none.
    std::shared_ptr<DataModel> Read(const Json& json, const ModelType& type) const;

private:
    SerializerSettings settings;
};

}  // namespace Inkvale::Framework
