#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace Inkvale::Framework {

class DataSource;

/// A record that is loaded and saved as a whole. A subclass lists its `Fields` and declares `static constexpr
/// std::string_view ModelName`, which names its file and so must never change.
class DataModel : public Object {
public:
    virtual void OnAfterLoad() {}
    virtual void OnBeforeSave() {}
    /// Saves, and has the source forget this model.
    virtual void Close();
    /// False also for a model that no source holds.
    bool Save();
    /// Whether its source still exists and has not forgotten it.
    bool IsHeld() const;

    Ref<DataSource> dataSource;
};

/// A model's class, as a value.
struct ModelType {
    template <class T>
    static ModelType Of() {
        return {&typeid(T), T::ModelName, []() -> std::shared_ptr<DataModel> { return Make<T>(); },
                [](const DataModel& model) { return dynamic_cast<const T*>(&model) != nullptr; }};
    }

    const std::type_info* id;
    std::string_view name;
    std::shared_ptr<DataModel> (*create)();
    bool (*accepts)(const DataModel&);
};

}  // namespace Inkvale::Framework
