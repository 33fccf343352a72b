#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Inkvale {

/// Builds and takes apart paths as text, chiefly those of the files shipped with the game.
class PathUtils {
public:
    enum class PathPatternType { File = 1, Directory = 2 };

    static constexpr std::string_view CSV_EXTENSION = "csv";
    static constexpr std::string_view PNG_EXTENSION = "png";
    static constexpr std::string_view CAF_EXTENSION = "caf";
    static constexpr std::string_view WWW_FILE_PREFIX = "file://";
    static constexpr std::string_view WWW_JAR_PREFIX = "jar:";
    static constexpr std::string_view PATH_SEPARATORS = "/\\";

    /// The folder of shipped files.
    static std::string GetDataRoot();
    static std::string GetStreamingAssetsFile(std::string_view fileName,
                                              std::optional<std::string_view> extension = {});
    static std::string GetStreamingAssetsCsv(std::string_view name) {
        return GetStreamingAssetsFile(name, CSV_EXTENSION);
    }
    static std::string GetStreamingAssetsPng(std::string_view name) {
        return GetStreamingAssetsFile(name, PNG_EXTENSION);
    }
    static std::string GetStreamingAssetsCaf(std::string_view name) {
        return GetStreamingAssetsFile(name, CAF_EXTENSION);
    }

    /// A rooted component replaces the path.
    static std::string AppendPathComponent(std::string_view path, std::string_view component);
    static std::string AppendPathExtension(std::string_view path, std::string_view extension);
    /// Both put their prefix in front, unless the path holds it already.
    static std::string AppendWwwFilePrefix(std::string_view path);
    static std::string AppendWwwJarPrefix(std::string_view path);
    /// Undoes the two above, giving a path that can be opened.
    static std::string RemoveWwwPrefixes(std::string_view address);
    static std::string RemoveLastPathComponent(std::string_view path);
    static std::string RemovePathExtension(std::string_view path);
    /// The text as one word of a shell command.
    static std::string ShellString(std::string_view text);
    /// Joins the pieces with single '/'; leading and trailing separators go too.
    static std::string ValidatePathSeparators(std::string_view path);

    /// The full path of the first file or folder below the shipped files whose path ends in the pattern, or "".
    /// The last piece may hold '*' and '?'.
    static std::string FindPathByPattern(std::string_view pattern, PathPatternType type);
    /// Whether the folder's path ends in exactly the pattern's pieces.
    static bool IsDirectoryInDirectoriesPattern(const std::filesystem::path& directory, std::string_view pattern);
};

}  // namespace Inkvale
