/*
 * Answers questions about stored levels by mode, index, title and type, and finds the body that
 * belongs to a header. The header queries go through GetHeaders, which reads one index shared by
 * the whole class, so list positions agree between them. Bodies stay out of that index and are
 * looked up by the header's name at each call. A failed search ends in null, -1, LevelType::None
 * or an empty list.
 */
#include "levels/repository/LevelsContainer.h"

#include "core/level/ILevelOrderService.h"
#include "engine/base/ClassWide.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/data/LevelBody.h"
#include "levels/data/LevelHeader.h"

namespace Inkvale {
namespace {

using Headers = std::vector<Ref<LevelHeader>>;

struct HeaderIndex {
    HeaderIndex() {
        Headers all = Assets::LoadFolder<LevelHeader>(
            fmt::format("{}/{}", LevelsContainer::ResourcePath, LevelsContainer::HeadersFolder));
        // Sorting before the split leaves each mode's list in title order. Titles compare as text,
        // so "10" comes before "2", and equal titles keep their loaded order.
        std::ranges::stable_sort(all, {}, [](const LevelHeader* header) { return std::string_view(header->title); });
        // A mode without levels still gets an empty list, so GetHeaders finds it and logs no
        // error.
        for (const GameMode mode : EnumValues<GameMode>()) modeToHeaders[mode] = {};
        for (const Ref<LevelHeader>& header : all) modeToHeaders[header->mode].push_back(header);
    }

    OrderedMap<GameMode, Headers> modeToHeaders;
};

const LevelHeader* FindHeader(GameMode mode, auto matches) {
    const Headers& headers = LevelsContainer::GetHeaders(mode);
    const auto found = std::ranges::find_if(headers, matches);
    return found != headers.end() ? found->Get() : nullptr;
}

}  // namespace

const LevelBodyData* LevelsContainer::GetLevelData(const LevelHeader* header) {
    if (header == nullptr) {
        CustomDebug::LogError("Trying load body for NULL Header");
        return nullptr;
    }
    const LevelBody* body =
        Assets::Find<LevelBody>(fmt::format("{}/{}/{}", ResourcePath, BodiesFolder, header->Name()));
    if (body == nullptr) CustomDebug::LogErrorFormat("Missing body for header. Header = {0}", header->Name());
    return body ? &body->data : nullptr;
}

const Headers& LevelsContainer::GetHeaders(GameMode mode) {
    // Static, because the function returns a reference that must outlive the call.
    static const Headers none;
    const Headers* headers = ClassWide<HeaderIndex>().modeToHeaders.Find(mode);
    if (headers == nullptr) CustomDebug::LogErrorFormat("No level headers was found for game mode {0}", mode);
    return headers ? *headers : none;
}

const LevelHeader* LevelsContainer::GetSublevelHeader(ILevelOrderService* levelOrderService, GameMode mode, int index) {
    // Without an entry in the order, a default SublevelData supplies the id, and the search below
    // still decides whether the fallback is needed.
    const std::string id = levelOrderService->FindData(mode, index).value_or(SublevelData()).nameId;
    if (const LevelHeader* header = GetHeader(mode, id)) return header;
    CustomDebug::LogErrorFormat("Cannot find mode with id:{0}, mode:{1}, index:{2}", id, mode, index);
    return GetFirstSimpleHeader(mode);
}

const LevelHeader* LevelsContainer::GetHeader(GameMode mode, int index) {
    const Headers& headers = GetHeaders(mode);
    // The empty check comes first because a modulo by zero is undefined. With 5 headers, index 7
    // gives 7 % 5 = 2.
    return headers.empty() ? nullptr : headers[static_cast<std::size_t>(index) % headers.size()].Get();
}

const LevelHeader* LevelsContainer::GetHeader(GameMode mode, std::string_view id) {
    return FindHeader(mode, [&](const LevelHeader* header) { return header->title == id; });
}

const LevelHeader* LevelsContainer::GetFirstSimpleHeader(GameMode mode) {
    return FindHeader(mode, [](const LevelHeader* header) { return header->levelType == LevelType::Simple; });
}

const LevelHeader* LevelsContainer::GetSceneHeader(GameMode mode) {
    return GetHeader(mode, 0);
}

LevelType LevelsContainer::GetLevelType(GameMode mode, std::string_view levelId) {
    const LevelHeader* header = GetHeader(mode, levelId);
    return header ? header->levelType : LevelType::None;
}

int LevelsContainer::GetLevelIndex(const LevelHeader* header) {
    if (header == nullptr) {
        CustomDebug::LogError("Header is NULL");
        return -1;
    }
    const Headers& headers = GetHeaders(header->mode);
    // Compares addresses, not titles. The position counts disabled headers too, so GetHeader with
    // the same mode and index leads back to this header.
    const auto found = std::ranges::find(headers, header, &Ref<LevelHeader>::Get);
    return found != headers.end() ? static_cast<int>(found - headers.begin()) : -1;
}

int LevelsContainer::GetEnabledLevelsCount(GameMode mode) {
    return static_cast<int>(
        std::ranges::count(GetHeaders(mode), false, [](const LevelHeader* header) { return header->isDisabled; }));
}

}  // namespace Inkvale
