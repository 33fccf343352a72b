#pragma once

#include <functional>
#include <vector>

#include "framework/storage/DataSource.h"

namespace Inkvale::Framework {

/// The open data sources, by identifier.
class DataSourceHub {
public:
    /// Throws std::invalid_argument for an identifier that is taken.
    void Add(std::shared_ptr<DataSource> dataSource);
    bool Contains(std::string_view identifier) const { return GetDataSource(identifier) != nullptr; }
    bool Contains(const DataSource& dataSource) const {
        return GetDataSource(dataSource.Identifier()).get() == &dataSource;
    }
    bool Remove(std::string_view identifier) { return std::erase(dataSources, GetDataSource(identifier)) > 0; }
    bool Remove(const DataSource& dataSource) { return Contains(dataSource) && Remove(dataSource.Identifier()); }
    std::shared_ptr<DataSource> GetDataSource(std::string_view identifier) const;
    /// Throws InvalidCastException when the source found keeps another type.
    template <class T>
    std::shared_ptr<DataSource> GetDataSource(std::string_view identifier = T::ModelName) const {
        return GetDataSource(identifier, ModelType::Of<T>());
    }
    /// Throws std::out_of_range when absent.
    DataSource& operator[](std::string_view identifier) const;
    int Count() const { return static_cast<int>(dataSources.size()); }
    void Clear() { dataSources.clear(); }
    auto begin() const { return dataSources.begin(); }
    auto end() const { return dataSources.end(); }

    /// Each visits every source, and then throws their errors as one AggregateException.
    void SaveAll() { ForEachSafely("SaveAll", &DataSource::Save); }
    void CloseAll(bool save) {
        ForEachSafely("CloseAll", [save](DataSource& source) { source.Close(save); });
    }
    void DeleteAll() { ForEachSafely("DeleteAll", &DataSource::Delete); }

private:
    std::shared_ptr<DataSource> GetDataSource(std::string_view identifier, const ModelType& type) const;
    void ForEachSafely(std::string_view operation, const std::function<void(DataSource&)>& action);

    std::vector<std::shared_ptr<DataSource>> dataSources;
};

}  // namespace Inkvale::Framework
