/*
 * Carries a model through loading, saving and closing, and leaves the actual reading and writing
 * to subclasses.
 */
#include "framework/storage/DataSource.h"

#include "engine/base/TypeName.h"
#include "framework/host/Failures.h"

namespace Inkvale::Framework {

void DataSource::Load() {
    if (model) return;
    const auto stored = LoadDataModel();
    // A default model goes through the same check and OnAfterLoad as a stored one. If either
    // throws, nothing is kept and the next Load tries again.
    model = FinishLoading(stored ? stored : type.create());
    // Set only after OnAfterLoad, during which a new model therefore does not yet count as held.
    model->dataSource = this;
}

bool DataSource::Save() {
    // A second owner, so the model outlives an OnBeforeSave that makes this source forget it.
    const auto saved = model;
    if (!saved) return false;
    saved->OnBeforeSave();
    return SaveDataModel(*saved);
}

void DataSource::Close(bool save) {
    if (!save || Save()) model = nullptr;
}

std::shared_ptr<DataModel> DataSource::FinishLoading(std::shared_ptr<DataModel> data) const {
    if (!data) return nullptr;
    DataModel& loaded = *data;
    // Accepts subclasses of the expected model too.
    if (!type.accepts(loaded)) {
        throw InvalidCastException(fmt::format("The type if data '{0}' doesn't match expected type of data model '{1}'",
                                               TypeName(typeid(loaded)), type.name));
    }
    loaded.OnAfterLoad();
    return data;
}

}  // namespace Inkvale::Framework
