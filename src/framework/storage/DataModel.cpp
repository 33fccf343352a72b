/*
 * Passes closing and saving on to the model's source, but only while the two still point at each
 * other.
 */
#include "framework/storage/DataModel.h"

#include "framework/storage/DataSource.h"

namespace Inkvale::Framework {

void DataModel::Close() {
    if (IsHeld()) dataSource->Close(true);
}

bool DataModel::Save() {
    return IsHeld() && dataSource->Save();
}

bool DataModel::IsHeld() const {
    // The model keeps its reference after the source has forgotten it, so the source's side must
    // be compared too.
    return dataSource && dataSource->Model().get() == this;
}

}  // namespace Inkvale::Framework
