/*
 * Builds, prefixes and cuts paths without touching the disk; only FindPathByPattern does, walking
 * everything below GetDataRoot. It first normalises the pattern, then tests the last piece as a
 * wildcard and the folders before it as literal names.
 */
#include "foundation/text/PathUtils.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <fnmatch.h>

#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/text/StringExtension.h"
#include "platform/Platform.h"

namespace Inkvale {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

std::string WithPrefix(std::string_view prefix, std::string_view path) {
    return fmt::format("{}{}", path.find(prefix) == NotFound ? prefix : "", path);
}

}  // namespace

std::string PathUtils::GetDataRoot() {
    return Platform::Folders().shippedFiles.string();
}

std::string PathUtils::GetStreamingAssetsFile(std::string_view fileName, std::optional<std::string_view> extension) {
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extension ? AppendPathExtension(path, *extension) : path;
}

std::string PathUtils::AppendPathComponent(std::string_view path, std::string_view component) {
    // Joining an empty component would add a trailing separator.
    return component.empty() ? std::string(path) : (std::filesystem::path(path) / component).string();
}

std::string PathUtils::AppendPathExtension(std::string_view path, std::string_view extension) {
    return fmt::format("{}.{}", path, extension);
}

std::string PathUtils::AppendWwwFilePrefix(std::string_view path) {
    return WithPrefix(WWW_FILE_PREFIX, path);
}
std::string PathUtils::AppendWwwJarPrefix(std::string_view path) {
    return WithPrefix(WWW_JAR_PREFIX, path);
}

std::string PathUtils::RemoveWwwPrefixes(std::string_view address) {
    for (const std::string_view prefix : {WWW_JAR_PREFIX, WWW_FILE_PREFIX}) {
        if (address.starts_with(prefix)) address.remove_prefix(prefix.size());
    }
    return std::string(address);
}

std::string PathUtils::RemoveLastPathComponent(std::string_view path) {
    // Starting one character before the end passes over a trailing separator: "a/b/" gives "a".
    // The length check keeps the subtraction from wrapping below zero.
    const std::size_t separator = path.size() < 2 ? NotFound : path.rfind('/', path.size() - 2);
    return separator == NotFound ? "" : std::string(path.substr(0, separator));
}

std::string PathUtils::RemovePathExtension(std::string_view path) {
    const std::size_t dot = path.size() < 2 ? NotFound : path.rfind('.', path.size() - 2);
    // A dot that opens the text, ends it or stands before a later separator starts no extension:
    // ".cfg", "a." and "v1.2/readme" stay whole, while "a.tar.gz" gives "a.tar".
    const bool isExtension = dot != NotFound && dot != 0 && path.find_first_of(PATH_SEPARATORS, dot) == NotFound;
    return std::string(isExtension ? path.substr(0, dot) : path);
}

std::string PathUtils::ShellString(std::string_view text) {
    std::string word = "\"";
    for (const char c : text) {
        // Inside double quotes a POSIX shell still acts on these four, so each gets a backslash:
        // cost$5 gives "cost\$5".
        if (c == '"' || c == '\\' || c == '$' || c == '`') word += '\\';
        word += c;
    }
    return word + '"';
}

std::string PathUtils::ValidatePathSeparators(std::string_view path) {
    std::filesystem::path joined;
    for (const std::string_view piece : StringExtension::SplitSkippingEmpty(path, PATH_SEPARATORS)) joined /= piece;
    return joined.string();
}

std::string PathUtils::FindPathByPattern(std::string_view pattern, PathPatternType type) {
    const std::filesystem::path wanted = ValidatePathSeparators(pattern);
    if (wanted.empty()) return "";
    if (type != PathPatternType::File && type != PathPatternType::Directory) {
        CustomDebug::LogWarning("Unknown path pattern type!");
        return "";
    }

    std::vector<std::string> matches;
    // Throws std::filesystem::filesystem_error if the root cannot be opened.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GetDataRoot())) {
        if (entry.is_directory() != (type == PathPatternType::Directory)) continue;
        if (fnmatch(wanted.filename().c_str(), entry.path().filename().c_str(), FNM_NOESCAPE) != 0) continue;
        if (IsDirectoryInDirectoriesPattern(entry.path().parent_path(), wanted.parent_path().string())) {
            matches.push_back(entry.path().string());
        }
    }
    if (matches.size() > 1) {
        CustomDebug::LogWarningFormat("Found multiple paths with pattern: {0}. It may leads to inconsistent results!",
                                      wanted.string());
    }
    // The file system lists in no fixed order.
    return matches.empty() ? "" : std::ranges::min(matches);
}

bool PathUtils::IsDirectoryInDirectoriesPattern(const std::filesystem::path& directory, std::string_view pattern) {
    const auto names = StringExtension::SplitSkippingEmpty(directory.native(), "/");
    const auto pieces = StringExtension::SplitSkippingEmpty(pattern, "/");
    // Whole names are compared from the end: "/data/Texts/en" matches "Texts/en" but not "xts/en".
    // The size check must come first, or std::equal would read past the shorter list. An empty
    // pattern matches every folder.
    return pieces.size() <= names.size() && std::equal(pieces.rbegin(), pieces.rend(), names.rbegin());
}

}  // namespace Inkvale
