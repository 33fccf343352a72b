#pragma once

#include <typeinfo>

#include "framework/host/IAppHostPlugin.h"

namespace Inkvale::Framework {

/// At most one plugin of each concrete type, grouped by layer from the highest down. Types match exactly.
class AppHostPluginsHub {
public:
    using Plugin = std::shared_ptr<IAppHostPlugin>;

    /// The plugins of one layer, in the order they were added.
    class Chunk {
    public:
        explicit Chunk(AppHostLayer layer) : layer(layer) {}

        AppHostLayer Layer() const { return layer; }
        int Count() const { return static_cast<int>(plugins.size()); }
        void Add(Plugin plugin) { plugins.push_back(std::move(plugin)); }
        Plugin Get(const std::type_info& pluginType) const;
        template <class T>
        std::shared_ptr<T> Get() const {
            return std::dynamic_pointer_cast<T>(Get(typeid(T)));
        }
        bool Remove(const Plugin& plugin) { return std::erase(plugins, Plugin(plugin)) > 0; }
        bool Remove(const std::type_info& pluginType) { return Remove(Get(pluginType)); }
        template <class T>
        bool Remove() {
            return Remove(typeid(T));
        }
        void Clear() { plugins.clear(); }
        auto begin() const { return plugins.begin(); }
        auto end() const { return plugins.end(); }

    private:
        std::vector<Plugin> plugins;
        AppHostLayer layer;
    };

    /// Throws std::logic_error for a second plugin of a type.
    void AddPlugin(Plugin plugin);
    Plugin GetPlugin(const std::type_info& pluginType) const;
    template <class T>
    std::shared_ptr<T> GetPlugin() const {
        return std::dynamic_pointer_cast<T>(GetPlugin(typeid(T)));
    }
    bool ContainsPlugin(const Plugin& plugin) const;
    bool ContainsPlugin(const std::type_info& pluginType) const { return GetPlugin(pluginType) != nullptr; }
    template <class T>
    bool ContainsPlugin() const {
        return ContainsPlugin(typeid(T));
    }
    bool RemovePlugin(const Plugin& plugin);
    bool RemovePlugin(const std::type_info& pluginType) { return RemovePlugin(GetPlugin(pluginType)); }
    template <class T>
    bool RemovePlugin() {
        return RemovePlugin(typeid(T));
    }

    /// Null for a layer without plugins. Good until the hub changes.
    const Chunk* GetChunk(AppHostLayer layer) const;
    bool ContainsChunk(AppHostLayer layer) const { return GetChunk(layer) != nullptr; }
    void Clear() { chunks.clear(); }
    auto begin() const { return chunks.begin(); }
    auto end() const { return chunks.end(); }

private:
    std::vector<Chunk> chunks;
};

}  // namespace Inkvale::Framework
