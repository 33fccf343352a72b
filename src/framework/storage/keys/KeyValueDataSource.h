#pragma once

#include "framework/storage/DataSource.h"
#include "framework/storage/keys/IKeyValueStorage.h"
#include "framework/storage/serializers/SerializerForms.h"

namespace Inkvale::Framework {

/// A model as one text under one key. A serializer that only writes bytes has them stored as Base64.
class KeyValueDataSource final : public DataSource {
public:
    KeyValueDataSource(ModelType type, std::string key, std::shared_ptr<IKeyValueStorage> storage,
                       std::shared_ptr<ISerializer> serializer, std::string identifier = {});

    bool IsExists() override { return storage->ContainsKey(key); }
    /// A copy of what is stored, which no source holds; null when that is absent or damaged.
    std::shared_ptr<DataModel> Peek() { return FinishLoading(LoadDataModel()); }
    void Delete() override { storage->Remove(key); }

private:
    std::shared_ptr<DataModel> LoadDataModel() override;
    bool SaveDataModel(const DataModel& data) override;

    std::string key;
    SerializerForms forms;
    std::shared_ptr<IKeyValueStorage> storage;
};

}  // namespace Inkvale::Framework
