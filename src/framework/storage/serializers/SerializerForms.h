#pragma once

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "framework/storage/serializers/ISerializer.h"

namespace Inkvale::Framework {

/// The forms that a serializer offers; either may be null.
struct SerializerForms {
    explicit SerializerForms(std::shared_ptr<ISerializer> value)
        : serializer(std::move(value)),
          asStream(dynamic_cast<IStreamSerializer*>(serializer.get())),
          asString(dynamic_cast<IStringSerializer*>(serializer.get())) {}

    /// False, with a line in the log, when it offers neither.
    bool CheckSupported(std::string_view beforeName = "") const {
        if (asStream || asString) return true;
        const ISerializer& unsupported = *serializer;
        Log::Error("Unsupported serializer type: {}{}", beforeName, TypeName(typeid(unsupported)));
        return false;
    }

    std::shared_ptr<ISerializer> serializer;
    IStreamSerializer* asStream;
    IStringSerializer* asString;
};

}  // namespace Inkvale::Framework
