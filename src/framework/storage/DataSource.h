#pragma once

#include <string>

#include "framework/storage/DataModel.h"

namespace Inkvale::Framework {

/// Keeps one model somewhere. What cannot be read loads as a default model; failures to read or write are logged.
class DataSource : public Object {
public:
    /// An empty identifier becomes the model's name.
    DataSource(ModelType type, std::string identifier)
        : type(type), identifier(identifier.empty() ? std::string(type.name) : std::move(identifier)) {}

    const std::string& Identifier() const { return identifier; }
    const ModelType& DataModelType() const { return type; }
    /// Null until loaded.
    template <class T = DataModel>
    std::shared_ptr<T> Model() const {
        return std::dynamic_pointer_cast<T>(model);
    }
    bool IsLoaded() const { return model != nullptr; }
    virtual bool IsExists() = 0;

    void Load();
    bool Save();
    /// Deletes what is stored. A loaded model stays, and the next save writes it again.
    virtual void Delete() = 0;
    /// Forgets the model, unless it was to be saved and that failed.
    void Close(bool save);

protected:
    virtual std::shared_ptr<DataModel> LoadDataModel() = 0;
    virtual bool SaveDataModel(const DataModel& data) = 0;

    /// Checks the type of what was read and calls its OnAfterLoad. Null stays null.
    std::shared_ptr<DataModel> FinishLoading(std::shared_ptr<DataModel> data) const;

private:
    ModelType type;
    std::string identifier;
    std::shared_ptr<DataModel> model;
};

}  // namespace Inkvale::Framework
