/*
 * Loads and saves one model as one text under a key, through whichever form the serializer offers.
 * Both directions prefer the text form, so what SaveDataModel wrote is read back the same way; a
 * serializer with bytes alone goes through a MemoryStream and Base64. What is thrown inside either
 * try block ends in the log, and the caller gets null or false.
 */
#include "framework/storage/keys/KeyValueDataSource.h"

#include "foundation/text/StringExtension.h"
#include "framework/storage/io/Base64Stream.h"
#include "framework/storage/io/MemoryStream.h"

namespace Inkvale::Framework {

KeyValueDataSource::KeyValueDataSource(ModelType type, std::string key, std::shared_ptr<IKeyValueStorage> storage,
                                       std::shared_ptr<ISerializer> serializer, std::string identifier)
    : DataSource(type, std::move(identifier)),
      key(std::move(key)),
      forms(std::move(serializer)),
      storage(std::move(storage)) {
    // The parameters have been moved from by now, so the checks read the members. A key of blanks
    // alone is refused too.
    if (StringExtension::Trim(this->key).empty()) throw ArgumentNullException("key");
    if (!this->storage) throw ArgumentNullException("storage");
    // A null serializer gets as far as this check because dynamic_cast of a null pointer gives
    // null.
    if (!forms.serializer) throw ArgumentNullException("serializer");
}

std::shared_ptr<DataModel> KeyValueDataSource::LoadDataModel() {
    try {
        const auto text = storage->TryGetValue(key);
        // The text is looked at first, so an unsupported serializer is logged only when something
        // is stored.
        if (!text || !forms.CheckSupported()) return nullptr;
        if (forms.asString) return forms.asString->Deserialize(*text, DataModelType());
        MemoryStream bytes(Base64Stream::Decode(*text));
        return forms.asStream->Deserialize(bytes, DataModelType());
    } catch (const ArgumentNullException&) {
        Log::Error("Failed to get data. Key is null");
        LogCurrentError();
    } catch (const std::out_of_range&) {
        Log::Error("Failed to get data by key '{}'", key);
        LogCurrentError();
    } catch (...) {
        Log::Error("Failed to deserialize object from data by key '{}'. See below for details.", key);
        LogCurrentError();
    }
    return nullptr;
}

bool KeyValueDataSource::SaveDataModel(const DataModel& data) {
    if (!forms.CheckSupported("'")) return false;
    try {
        if (forms.asString) {
            storage->Set(key, forms.asString->Serialize(data));
        } else {
            // CheckSupported has passed and there is no text form, so asStream is not null here.
            MemoryStream bytes;
            forms.asStream->Serialize(bytes, data);
            storage->Set(key, Base64Stream::Encode(bytes.Bytes()));
        }
        // Save throws when the changes cannot last, and the catch below turns that into false.
        storage->Save();
        return true;
    } catch (const ArgumentNullException&) {
        Log::Error("Failed to set data. Key is null.");
        LogCurrentError();
    } catch (...) {
        Log::Error("Failed to serialize object for key '{}'. See below for details.", key);
        LogCurrentError();
    }
    return false;
}

}  // namespace Inkvale::Framework
