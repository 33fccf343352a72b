#include "engine/base/FieldReader.h"

#include "engine/base/Fields.h"

namespace Inkvale {
namespace {

class ReadingVisitor final : public FieldVisitor {
public:
    ReadingVisitor(const Json& json, FieldReader& reader) : json(json), reader(reader) {}

    void Visit(std::string_view name, void* value, const FieldType& type) override {
        const Json* member = json.Find(name);
        if (member == nullptr) return;
        read.push_back(member);
        FieldDetail::ReadAt(name, value, type, *member, reader);
    }

    void RefuseUnread() const {
        for (const auto& [name, member] : json.AsObject()) {
            if (name == "class" || std::ranges::find(read, &member) != read.end()) continue;
            reader.Fail(fmt::format("{} field \"{}\"", json.Find(name) == &member ? "unknown" : "repeated", name));
        }
    }

private:
    const Json& json;
    FieldReader& reader;
    std::vector<const Json*> read;
};

}  // namespace

FieldReader::Place::Place(FieldReader& reader, std::string_view name) : reader(reader), length(reader.place.size()) {
    if (length > 0) reader.place += '.';
    reader.place += name;
}

FieldReader::Place::Place(FieldReader& reader, std::size_t index) : reader(reader), length(reader.place.size()) {
    reader.place += fmt::format("[{}]", index);
}

void FieldReader::Fail(std::string_view reason) const {
    throw FieldError(place.empty() ? std::string(reason) : fmt::format("{}: {}", place, reason));
}

void FieldReader::Locate(const std::function<void()>& read) const {
    try {
        read();
    } catch (const FieldError&) {
        throw;
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void FieldReader::ReadRecord(const Json& json, const std::function<void(FieldVisitor&)>& list) {
    if (json.IsNull()) return;
    if (!json.IsObject()) Fail("expected an object");
    ReadingVisitor visitor(json, *this);
    list(visitor);
    if (options.isStrict) visitor.RefuseUnread();
}

}  // namespace Inkvale
