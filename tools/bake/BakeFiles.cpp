#include "bake/BakeFiles.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/base/FileBytes.h"

namespace Inkvale::BakeFiles {

std::string ReadWritten(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) throw std::runtime_error(file.string() + " cannot be read");
    return std::move(*bytes);
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    const std::string draft = fmt::format("{}.{:08x}.part", file.string(), std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream) {
        std::filesystem::remove(draft);
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
    std::filesystem::rename(draft, file);
}

}  // namespace Inkvale::BakeFiles
