#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "foundation/data/IAbTestData.h"

namespace Inkvale::General {

/// Hands the framework's modules their A/B records. The game registers none: its own A/B data is built in.
class IAbTestService {
public:
    virtual ~IAbTestService() = default;

    virtual bool IsReady() const = 0;
    virtual std::string GroupName() const = 0;
    virtual std::string RemoteManifest() const = 0;

    /// Null when there is no such record.
    template <class T>
    std::shared_ptr<T> GetTestData() {
        return std::dynamic_pointer_cast<T>(FindTestData(typeid(T)));
    }

protected:
    virtual std::shared_ptr<IAbTestData> FindTestData(std::type_index type) = 0;
};

}  // namespace Inkvale::General
