/*
 * Keeps the open sources in the order they were added and finds them by identifier with a linear
 * search. Adding refuses a taken identifier, so a search has one possible match. Bulk operations
 * run over a snapshot and gather errors until the end.
 */
#include "framework/storage/DataSourceHub.h"

#include "engine/base/TypeName.h"
#include "framework/host/AggregateException.h"
#include "framework/host/Failures.h"

namespace Inkvale::Framework {

void DataSourceHub::Add(std::shared_ptr<DataSource> dataSource) {
    if (!dataSource) throw ArgumentNullException("dataSource");
    if (Contains(dataSource->Identifier())) {
        throw std::invalid_argument("An item with the same key has already been added: " + dataSource->Identifier());
    }
    dataSources.push_back(std::move(dataSource));
}

std::shared_ptr<DataSource> DataSourceHub::GetDataSource(std::string_view identifier) const {
    const auto found = std::ranges::find(dataSources, identifier, &DataSource::Identifier);
    return found != dataSources.end() ? *found : nullptr;
}

std::shared_ptr<DataSource> DataSourceHub::GetDataSource(std::string_view identifier, const ModelType& type) const {
    auto found = GetDataSource(identifier);
    // An absent source gives null, not an error. The model types must be identical: a source of a
    // subclass is refused as well.
    if (!found || *found->DataModelType().id == *type.id) return found;
    const DataSource& source = *found;
    throw InvalidCastException(fmt::format("Unable to reinterpret a data source of type {0} as data source of type {1}",
                                           TypeName(typeid(source)), type.name));
}

// The reference does not own the source, so it must not be kept past the source's removal.
DataSource& DataSourceHub::operator[](std::string_view identifier) const {
    if (const auto found = GetDataSource(identifier)) return *found;
    throw std::out_of_range(fmt::format("There is no data source '{}'", identifier));
}

void DataSourceHub::ForEachSafely(std::string_view operation, const std::function<void(DataSource&)>& action) {
    Errors errors;
    // A copy: OnBeforeSave may open or close another model.
    for (const auto& source : std::vector(dataSources)) AggregateException::Collect(errors, [&] { action(*source); });
    if (errors.empty()) return;
    throw AggregateException(std::move(errors),
                             fmt::format("One or more exceptions occurred in method '{}'.", operation));
}

}  // namespace Inkvale::Framework
