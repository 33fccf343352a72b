/*
 * Turns a JSON tree into scene objects that never become active, and resolves the references
 * written in it as paths. Read works in three passes: Build creates all objects and components and
 * queues their JSON, then the queued fields are read, then each transform gets OnBuilt. While
 * fields are read, FindNear answers path lookups against the finished tree.
 */
#include "engine/scene/Template.h"

#include <cctype>

#include "engine/base/Fields.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

namespace Inkvale {

// A component that exists but whose fields are still JSON. The pointer does not own it. The place
// is the object's path, with the key appended for all but the transform.
struct Template::UnreadComponent {
    Component* component;
    std::string place;
    Json fields;
};

namespace {

Object* OnObject(const Transform& transform, const ReferenceType& type) {
    if (type.accepts(transform.sceneObject)) return transform.sceneObject;
    for (const std::unique_ptr<Component>& component : transform.sceneObject->Components()) {
        if (type.accepts(component.get())) return component.get();
    }
    return nullptr;
}

/// The shallowest match at or below `top`, where each name of the path may skip levels.
Object* FindBelow(const Transform& top, std::string_view path, const ReferenceType& type) {
    const std::size_t slash = path.find('/');
    std::vector<const Transform*> queue{&top};
    // The queue grows while it is walked, breadth first, hence the index. A name that matches
    // without leading to an accepted object does not end the search. With "Panel/Label", a Label
    // two levels below Panel is found.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Transform& candidate = *queue[i];
        queue.insert(queue.end(), candidate.Children().begin(), candidate.Children().end());
        if (candidate.Name() != path.substr(0, slash)) continue;
        Object* found = slash == std::string_view::npos ? OnObject(candidate, type)
                                                        : FindBelow(candidate, path.substr(slash + 1), type);
        if (found != nullptr) return found;
    }
    return nullptr;
}

/// Looks below the referring object, then below each ancestor in turn, so that a template means the same wherever it
/// is included.
Object* FindNear(const Transform& from, std::string_view path, const ReferenceType& type) {
    if (path == ".") return OnObject(from, type);
    if (path.starts_with("..")) {
        // Each ".." steps up one parent and drops three characters: "../Label" goes on as "Label"
        // from the parent, and a bare ".." becomes ".", the parent itself. Above the root the
        // result is null.
        return from.Parent() ? FindNear(*from.Parent(), path.size() > 3 ? path.substr(3) : ".", type) : nullptr;
    }
    for (const Transform* top = &from; top != nullptr; top = top->Parent()) {
        if (Object* found = FindBelow(*top, path, type)) return found;
    }
    return nullptr;
}

/// `key` is a class name, followed by "#" and any label where an object has several of one class.
std::unique_ptr<Component> CreateComponent(std::string_view key, std::string_view place) {
    const TypeRegistry::Entry* entry = TypeRegistry::Find(key.substr(0, key.find('#')));
    std::unique_ptr<Object> object = entry ? entry->create() : nullptr;
    // A missing entry leaves the pointer null, which fails the cast as well, so both cases give
    // the same error. Ownership is released only after this check.
    if (dynamic_cast<Component*>(object.get()) == nullptr) {
        throw ContentError(fmt::format("{}: unknown component \"{}\"", place, key));
    }
    return std::unique_ptr<Component>(static_cast<Component*>(object.release()));
}

}  // namespace

SceneObject& Template::Build(const Json& node, std::string_view defaultName, Transform* parent,
                             std::vector<UnreadComponent>& unread) {
    const std::string name(node.Find("name") ? std::string_view(node.At("name").AsString()) : defaultName);
    const std::string place = parent ? parent->sceneObject->Path() + "/" + name : name;

    auto transform = std::make_unique<Transform>();
    Json transformFields = Json::MakeObject();
    Json ownFields = Json::MakeObject();
    std::vector<std::unique_ptr<Component>> components;
    const std::size_t transformIndex = unread.size();
    // Holds the transform's place in the queue, so that it is read before its object's other
    // components. It is filled after the loop, because a later key may still replace the
    // transform; an index stays valid when the vector grows.
    unread.emplace_back();
    for (const auto& [key, value] : node.AsObject()) {
        // A null takes away what was inherited.
        if (value.IsNull() || key == "name" || key == "children") continue;
        if (key == "position" || key == "rotation" || key == "scale") {
            transformFields[key] = value;
        } else if (key != "rect" && std::isupper(static_cast<unsigned char>(key[0])) == 0) {
            ownFields[key] = value;
        } else if (auto component = CreateComponent(key == "rect" ? "RectTransform" : key, place);
                   dynamic_cast<Transform*>(component.get())) {
            transform.reset(static_cast<Transform*>(component.release()));
            if (!value.IsObject()) throw ContentError(fmt::format("{}.{}: expected an object", place, key));
            for (const Json::Member& member : value.AsObject()) transformFields[member.name] = member.value;
        } else {
            unread.push_back({component.get(), fmt::format("{}.{}", place, key), value});
            components.push_back(std::move(component));
        }
    }
    unread[transformIndex] = {transform.get(), place, std::move(transformFields)};

    SceneObject& object = Scene::Get().Add(name, parent, std::move(transform), true);
    // Ownership moves but the components themselves do not, so the pointers in the queue stay
    // good.
    for (std::unique_ptr<Component>& component : components) object.Attach(std::move(component));
    // Inherited before the object's own fields are read, so that a layer of its own can replace
    // the parent's.
    if (parent != nullptr) object.layer = parent->sceneObject->layer;
    FieldReader reader(ReadOptions::Content());
    const FieldReader::Place at(reader, place);
    reader.ReadRecord(ownFields, [&](FieldVisitor& visit) {
        bool remove = false;
        visit("active", object.isActiveSelf);
        visit("layer", object.layer);
        // Read and dropped: the loop over the parent's children has already left out a child that
        // sets it.
        visit("remove", remove);
    });

    if (const Json* children = node.Find("children"); children && !children->IsNull()) {
        for (const Json& child : children->AsArray()) {
            const Json* remove = child.Find("remove");
            if (remove == nullptr || !remove->AsBool()) Build(child, "Object", object.transform, unread);
        }
    }
    return object;
}

void Template::Read(const Json& json) {
    // The whole tree exists before any field is read, so that references can point anywhere in it.
    std::vector<UnreadComponent> unread;
    root = &Build(json, Name(), nullptr, unread);
    for (const auto& entry : unread) {
        FieldReader reader(ReadOptions::Content());
        reader.findInTemplate = [&](std::string_view path, const ReferenceType& type) {
            return FindNear(*entry.component->transform, path, type);
        };
        FieldDetail::ReadAt(entry.place, entry.component, FieldTypeOf<Component>, entry.fields, reader);
    }
    // Reading sets local values directly, so the transforms are told only when all fields are in.
    // Inactive ones must be included, since a template is never active.
    for (const Ref<Transform>& transform : root->GetComponentsInChildren<Transform>(Inactive::Include)) {
        transform->OnBuilt();
    }
}

void Template::CheckContent() {
    for (Component* component : root->ComponentsBelow()) {
        try {
            component->CheckContent();
        } catch (const std::runtime_error& error) {
            // Adds the object's path and the component's type to the message. Other kinds of
            // exception pass through unchanged, and the first failure ends the check.
            throw ContentError(
                fmt::format("{}.{}: {}", component->sceneObject->Path(), TypeName(typeid(*component)), error.what()));
        }
    }
}

Object& Template::RootAs(const ReferenceType& type) const {
    if (Object* found = OnObject(*root->transform, type)) return *found;
    throw ContentError(fmt::format("the root of \"{}\" has no {}", Path(), TypeName(type.type)));
}

}  // namespace Inkvale
