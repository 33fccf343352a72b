/*
 * Builds one self-contained JSON value from a file and the files it extends. LoadWith copies the
 * raw document, fills in its parameters and calls Expand, which works from the innermost objects
 * outwards and hands each one with "extends" to Inherit; that calls LoadWith again for the bases
 * and lays the results over each other with Merge. The depth passed along ends a chain that leads
 * back to itself.
 */
#include "engine/assets/Document.h"

#include "engine/assets/Assets.h"

namespace Inkvale::Document {
namespace {

// Load starts at depth 0, so depth 32 still loads and 33 throws.
constexpr int LongestChain = 32;

Json LoadWith(std::string_view path, const Json& arguments, int depth);

/// "$name" becomes the parameter's value, of any kind; "${name}" puts it into a longer text.
void Substitute(Json& json, const Json& parameters) {
    if (json.IsArray()) {
        for (Json& element : json.AsArray()) Substitute(element, parameters);
    } else if (json.IsObject()) {
        for (Json::Member& member : json.AsObject()) Substitute(member.value, parameters);
    } else if (json.IsString() && json.AsString().find('$') != std::string::npos) {
        std::string text = json.AsString();
        // With a parameter size of 24, "$size" becomes the number 24, not the text "24". "${size}"
        // looks for a parameter called "{size}" here, finds none and goes on to the loop below.
        if (const Json* whole = text.starts_with('$') ? parameters.Find(text.substr(1)) : nullptr) {
            json = *whole;
            return;
        }
        for (const auto& [name, value] : parameters.AsObject()) {
            const std::string marker = "${" + name + "}";
            const std::string replacement = value.IsString() ? value.AsString() : value.Dump();
            // Continues behind the inserted text, so a value that contains its own marker does not
            // loop forever. With n = 3, "icon_${n}_big" becomes "icon_3_big". Text inserted for
            // one parameter is still searched for the markers of those that follow.
            for (std::size_t at = 0; (at = text.find(marker, at)) != std::string::npos; at += replacement.size()) {
                text.replace(at, marker.size(), replacement);
            }
        }
        json = std::move(text);
    }
}

Json* FindChild(Json& children, const Json& name) {
    for (Json& child : children.AsArray()) {
        if (const Json* own = child.Find("name"); own && *own == name) return &child;
    }
    return nullptr;
}

// "panel/title" tries a direct child "panel" and looks for "title" anywhere below it; if that
// fails, the whole path is tried inside each child in turn. So every part may skip levels, and a
// direct child is preferred to a deeper one.
Json* FindDescendant(Json& node, std::string_view path) {
    Json* children = node.Find("children");
    if (children == nullptr) return nullptr;
    const std::size_t slash = path.find('/');
    if (Json* child = FindChild(*children, path.substr(0, slash))) {
        if (slash == std::string_view::npos) return child;
        if (Json* found = FindDescendant(*child, path.substr(slash + 1))) return found;
    }
    for (Json& child : children->AsArray()) {
        if (Json* found = FindDescendant(child, path)) return found;
    }
    return nullptr;
}

void MergeChildren(Json& base, Json over) {
    // Looked up among the inherited ones only: two added children may share a name.
    Json::Array added;
    for (Json& child : over.AsArray()) {
        const Json* name = child.Find("name");
        if (Json* inherited = name ? FindChild(base, *name) : nullptr) {
            Merge(*inherited, std::move(child));
        } else {
            added.push_back(std::move(child));
        }
    }
    for (Json& child : added) base.Push(std::move(child));
}

/// Replaces an object that extends others with the merge of those, its own members and its "set".
void Inherit(Json& json, int depth) {
    Json bases = json.Take("extends");
    // A single base is treated as a list of one.
    if (!bases.IsArray()) bases = Json::Array(1, bases);
    const Json arguments = json.Take("with");
    Json changes = json.Take("set");
    Json merged = Json::MakeObject();
    std::set<std::string> parameterNames;
    for (const Json& base : bases.AsArray()) {
        Json inherited = LoadWith(base.AsString(), arguments, depth + 1);
        // A base's name must not pass to the object that extends it.
        inherited.Take("name");
        // Later bases win over earlier ones.
        Merge(merged, std::move(inherited));
        // Read from the raw document, because LoadWith has removed "params" from its result. Only
        // the direct bases count: a parameter of a base's own base cannot be given here.
        if (const Json* parameters = Assets::RawDocument(base.AsString()).Find("params")) {
            for (const Json::Member& parameter : parameters->AsObject()) parameterNames.insert(parameter.name);
        }
    }
    for (const Json::Member& argument : arguments.IsNull() ? Json::Members() : arguments.AsObject()) {
        if (!parameterNames.contains(argument.name)) {
            throw ContentError(fmt::format("{} has no parameter \"{}\"", bases.Dump(), argument.name));
        }
    }
    // The object's own members come after all bases and so override them; "set" comes last and can
    // therefore also reach children that the object itself adds.
    Merge(merged, std::move(json));
    if (!changes.IsNull()) {
        for (auto& [path, change] : changes.AsObject()) {
            Json* target = FindDescendant(merged, path);
            if (target == nullptr) throw ContentError(fmt::format("{} has no child \"{}\" to set", bases.Dump(), path));
            Merge(*target, std::move(change));
        }
    }
    json = std::move(merged);
}

void Expand(Json& json, int depth) {
    if (json.IsArray()) {
        for (Json& element : json.AsArray()) Expand(element, depth);
    }
    if (!json.IsObject()) return;
    for (auto& [name, member] : json.AsObject()) {
        if (name == "children" && member.IsArray()) {
            for (Json& child : member.AsArray()) {
                const Json* base = child.Find("extends");
                // Must happen before the child is expanded, which uses up "extends" and drops the
                // base's name. A child that extends "ui/Button" is then called "Button" and can be
                // found by MergeChildren and "set".
                if (base && base->IsString() && !child.Find("name")) child["name"] = Json(NameOf(base->AsString()));
            }
        }
        Expand(member, depth);
    }
    // Comes after the loop, since it replaces the object whose members the loop walks through.
    if (json.Find("extends")) Inherit(json, depth);
}

Json LoadWith(std::string_view path, const Json& arguments, int depth) {
    if (depth > LongestChain) throw ContentError(fmt::format("\"{}\" extends itself", path));
    Json json = Assets::RawDocument(path);
    json.Take("abstract");
    if (Json parameters = json.Take("params"); !parameters.IsNull()) {
        for (auto& [name, value] : parameters.AsObject()) {
            if (const Json* argument = arguments.Find(name)) value = *argument;
        }
        // Done before Expand, so that "extends", "with" and "set" may contain parameters too. A
        // file without "params" keeps its "$" texts as they are.
        Substitute(json, parameters);
    }
    Expand(json, depth);
    return json;
}

}  // namespace

Json Load(std::string_view path) {
    return LoadWith(path, {}, 0);
}

void Merge(Json& base, Json over) {
    // Also covers a member that the base lacks: it starts out as no object and takes the new value
    // whole.
    if (!base.IsObject() || !over.IsObject()) {
        base = std::move(over);
        return;
    }
    for (auto& [name, value] : over.AsObject()) {
        Json& inherited = base[name];
        if (name == "children" && inherited.IsArray() && value.IsArray()) {
            MergeChildren(inherited, std::move(value));
        } else {
            Merge(inherited, std::move(value));
        }
    }
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is returned. The
// result is a view into the argument and must not outlive it.
std::string_view NameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace Inkvale::Document
