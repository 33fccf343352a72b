#pragma once

#include <map>
#include <memory>

#include "engine/base/Object.h"
#include "foundation/contracts/IAbTestService.h"

namespace Inkvale {

/// The kit's A/B service: it hands the kit's modules the records that its host gives it, each under the kind that
/// the host names, and has nothing remote.
class KitAbTestService final : public Object, public General::IAbTestService {
public:
    template <class T>
    void Add(std::shared_ptr<T> record) {
        records[typeid(T)] = std::static_pointer_cast<IAbTestData>(std::move(record));
    }

    bool IsReady() const override { return true; }
    std::string GroupName() const override { return {}; }
    std::string RemoteManifest() const override { return {}; }

protected:
    std::shared_ptr<IAbTestData> FindTestData(std::type_index type) override {
        const auto found = records.find(type);
        return found == records.end() ? nullptr : found->second;
    }

private:
    std::map<std::type_index, std::shared_ptr<IAbTestData>> records;
};

}  // namespace Inkvale
