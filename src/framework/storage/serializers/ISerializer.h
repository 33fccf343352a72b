#pragma once

#include "framework/storage/DataModel.h"
#include "framework/storage/io/Stream.h"

namespace Inkvale::Framework {

/// Turns models into bytes, text or both; see the two interfaces below.
class ISerializer {
public:
    virtual ~ISerializer() = default;
};

/// The stream stays open.
class IStreamSerializer : public virtual ISerializer {
public:
    virtual void Serialize(Stream& stream, const DataModel& value) = 0;
    virtual std::shared_ptr<DataModel> Deserialize(Stream& stream, const ModelType& type) = 0;
};

class IStringSerializer : public virtual ISerializer {
public:
    virtual std::string Serialize(const DataModel& value) = 0;
    virtual std::shared_ptr<DataModel> Deserialize(std::string_view value, const ModelType& type) = 0;
};

}  // namespace Inkvale::Framework
