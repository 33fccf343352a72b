/*
 * Keeps plugins in chunks sorted by descending layer. Adding finds or creates the chunk of the
 * plugin's layer, and removing deletes a chunk with its last plugin, so no stored chunk is empty.
 * Lookups by type walk the chunks in that order.
 */
#include "framework/host/AppHostPluginsHub.h"

#include "foundation/ioc/ServiceType.h"

namespace Inkvale::Framework {

namespace {

const std::type_info& TypeOf(const IAppHostPlugin& plugin) {
    return typeid(plugin);
}

}  // namespace

AppHostPluginsHub::Plugin AppHostPluginsHub::Chunk::Get(const std::type_info& pluginType) const {
    const auto found =
        std::ranges::find_if(plugins, [&](const Plugin& plugin) { return TypeOf(*plugin) == pluginType; });
    return found != plugins.end() ? *found : nullptr;
}

void AppHostPluginsHub::AddPlugin(Plugin plugin) {
    if (!plugin) return;
    if (ContainsPlugin(TypeOf(*plugin))) {
        throw std::logic_error(fmt::format("Failed to add plugin of type '{0}' because it already exists.",
                                           ServiceType{TypeOf(*plugin)}.DisplayName()));
    }
    const AppHostLayer layer = plugin->Layer();
    // Finds the first chunk whose layer is not above the new one. With chunks 100, 10 and 0, layer
    // 90 stops at 10 and gets a new chunk in front of it; layer 10 stops there too and reuses it.
    auto chunk = std::ranges::lower_bound(chunks, layer, std::greater(), &Chunk::Layer);
    if (chunk == chunks.end() || chunk->Layer() != layer) chunk = chunks.emplace(chunk, layer);
    chunk->Add(std::move(plugin));
}

AppHostPluginsHub::Plugin AppHostPluginsHub::GetPlugin(const std::type_info& pluginType) const {
    for (const Chunk& chunk : chunks) {
        if (Plugin plugin = chunk.Get(pluginType)) return plugin;
    }
    return nullptr;
}

bool AppHostPluginsHub::ContainsPlugin(const Plugin& plugin) const {
    return plugin && GetPlugin(TypeOf(*plugin)) == plugin;
}

bool AppHostPluginsHub::RemovePlugin(const Plugin& plugin) {
    if (!plugin) return false;
    // Only the chunk of the plugin's present layer is searched, so a plugin whose layer had
    // changed would not be found.
    const auto chunk = std::ranges::find(chunks, plugin->Layer(), &Chunk::Layer);
    if (chunk == chunks.end() || !chunk->Remove(plugin)) return false;
    if (chunk->Count() == 0) chunks.erase(chunk);
    return true;
}

const AppHostPluginsHub::Chunk* AppHostPluginsHub::GetChunk(AppHostLayer layer) const {
    const auto chunk = std::ranges::find(chunks, layer, &Chunk::Layer);
    return chunk != chunks.end() ? &*chunk : nullptr;
}

}  // namespace Inkvale::Framework
