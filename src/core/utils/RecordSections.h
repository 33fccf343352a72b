#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/utils/NamedRows.h"
#include "engine/base/Fields.h"

namespace Inkvale {

namespace RecordSectionsDetail {
[[noreturn]] void ThrowMissing(const std::type_info& owner, const std::type_info& section);
[[noreturn]] void ThrowTaken(const std::type_info& owner, const std::type_info& section, std::string_view name);
}  // namespace RecordSectionsDetail

/// The base of a record whose parts the layers above it add as they register their types, each under a field name: the
/// links to an event's content in the settings hub. A section is a record of the adder's own type that starts from the
/// adder's defaults, and each instance of `Owner` holds its own, so that a copied record copies them. `Owner::Fields`
/// calls `VisitSections` where they are visited by `order`, lowest first, as members there would be: reading, writing,
/// copying and overrides see no difference. A record with sections in more than one place gives each place a range of
/// orders.
///
/// Registration runs again at every boot of one process, so a name added again replaces its row and keeps its place.
template <class Owner>
class RecordSections {
public:
    /// Adds the section `name` of type `T`; an instance that has none yet starts it as `defaults`. A type is the
    /// section of one name only. A section may be a plain field, such as a single link, as well as a record.
    template <class T>
    static void AddSection(std::string name, int order, T defaults = T{}) {
        for (const Row& row : Rows().All()) {
            if (*row.kind->type == typeid(T) && row.name != name) {
                RecordSectionsDetail::ThrowTaken(typeid(Owner), typeid(T), row.name);
            }
        }
        auto kind = std::make_shared<const Kind>(Kind{
            &typeid(T), &FieldTypeOf<T>,
            [defaults = std::move(defaults)] { return std::shared_ptr<void>(std::make_shared<T>(defaults)); },
            [](const void* from) { return std::shared_ptr<void>(std::make_shared<T>(*static_cast<const T*>(from))); }});
        Rows().Add(name, order, Row{name, order, std::move(kind)});
    }

    /// The section of type `T`. Asking for one that no layer has added is a programming error: it throws
    /// `std::logic_error`.
    template <class T>
    T& Section() {
        return *static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    const T& Section() const {
        return *static_cast<const T*>(Find(typeid(T)));
    }

protected:
    /// Holds every section added so far, so that copies and readers on other threads find them made.
    RecordSections() {
        for (const Row& row : Rows().All()) Hold(row);
    }
    RecordSections(const RecordSections& other) : held(CopyOf(other.held)) {}
    RecordSections& operator=(const RecordSections& other) {
        if (this != &other) held = CopyOf(other.held);
        return *this;
    }
    RecordSections(RecordSections&&) noexcept = default;
    RecordSections& operator=(RecordSections&&) noexcept = default;
    ~RecordSections() = default;

    /// Visits the sections whose order is at least `from` and below `below`.
    void VisitSections(FieldVisitor& visit, int from = std::numeric_limits<int>::min(),
                       int below = std::numeric_limits<int>::max()) {
        for (const Row& row : Rows().All()) {
            if (row.order >= from && row.order < below) visit.Visit(row.name, Hold(row), *row.kind->field);
        }
    }

private:
    struct Kind {
        const std::type_info* type;
        const FieldType* field;
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> (*copy)(const void* from);
    };

    struct Row {
        std::string name;
        int order = 0;
        std::shared_ptr<const Kind> kind;
    };

    struct Held {
        std::string name;
        std::shared_ptr<const Kind> kind;
        std::shared_ptr<void> value;
    };

    // Not class-wide: a test that boots the game again keeps the types that it registered.
    static NamedRows<Row>& Rows() {
        static NamedRows<Row> rows;
        return rows;
    }

    static std::vector<Held> CopyOf(const std::vector<Held>& from) {
        std::vector<Held> copies;
        copies.reserve(from.size());
        for (const Held& section : from) {
            copies.push_back({section.name, section.kind, section.kind->copy(section.value.get())});
        }
        return copies;
    }

    /// The instance's value of a row, made from the row's defaults the first time that it is asked for.
    void* Hold(const Row& row) const {
        for (Held& section : held) {
            if (section.name != row.name) continue;
            if (*section.kind->type != *row.kind->type) section = {row.name, row.kind, row.kind->make()};
            return section.value.get();
        }
        held.push_back({row.name, row.kind, row.kind->make()});
        return held.back().value.get();
    }

    void* Find(const std::type_info& type) const {
        for (const Held& section : held) {
            if (*section.kind->type == type) return section.value.get();
        }
        for (const Row& row : Rows().All()) {
            if (*row.kind->type == type) return Hold(row);
        }
        RecordSectionsDetail::ThrowMissing(typeid(Owner), type);
    }

    // A section added after the instance was made is made when first asked for.
    mutable std::vector<Held> held;
};

}  // namespace Inkvale
