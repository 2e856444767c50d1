/*
 * Stores the sheet's pixels in a file and gives them back only if they pass each check. Writing
 * puts a header before the encoded runs; reading tests length, magic, dimensions, runs and
 * checksum in turn and gives nothing at the first mismatch. The art version stands in the file
 * name alone, so paths must come from SheetCachePath.
 */
#include "game/art/sheet_cache.h"

#include <cstring>
#include <string>
#include <system_error>

#include "engine/store/file_io.h"
#include "game/art/pixel_runs.h"

namespace game::art {

namespace {

constexpr char kMagic[8] = {'P', 'M', 'S', 'H', 'E', 'E', 'T', '1'};
// The clean-up in WriteCachedSheet deletes other files that carry both this prefix and the suffix.
constexpr std::string_view kPrefix = "sprites-";
constexpr std::string_view kSuffix = ".sheet";

// Copied to and from the file as raw bytes, so the field order and types are the file format, with
// integers in the machine's own byte order.
struct Header {
    char magic[8];
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t checksum;
};

// FNV-1a over the pixels: catches a file damaged anywhere.
std::uint64_t Checksum(const std::vector<std::uint8_t>& pixels) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : pixels) h = (h ^ b) * 1099511628211ull;
    return h;
}

}  // namespace

std::filesystem::path SheetCachePath(const std::filesystem::path& folder, std::string_view version, int size) {
    return folder / (std::string(kPrefix) + std::string(version) + "-" + std::to_string(size) + std::string(kSuffix));
}

std::optional<std::vector<std::uint8_t>> ReadCachedSheet(const std::filesystem::path& path, int size) {
    std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes || bytes->size() < sizeof(Header)) return std::nullopt;
    Header header;
    std::memcpy(&header, bytes->data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width != static_cast<std::uint32_t>(size) ||
        header.height != static_cast<std::uint32_t>(size))
        return std::nullopt;
    auto pixels = DecodePixelRuns(std::string_view(*bytes).substr(sizeof header),
                                  static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    // The checksum was taken before encoding, so it is compared with the decoded pixels.
    if (!pixels || Checksum(*pixels) != header.checksum) return std::nullopt;
    return pixels;
}

bool WriteCachedSheet(const std::filesystem::path& path, int size, const std::vector<std::uint8_t>& pixels) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = header.height = static_cast<std::uint32_t>(size);
    header.checksum = Checksum(pixels);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += EncodePixelRuns(pixels);
    if (!engine::WriteFileAtomic(path, bytes)) return false;
    // Reached only after a successful write. Paths are gathered first because deleting during a
    // directory walk leaves it unspecified what the walk still sees. A file that cannot be removed
    // does not change the result.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path() != path && name.starts_with(kPrefix) && name.ends_with(kSuffix)) stale.push_back(entry.path());
    }
    for (const auto& old : stale) std::filesystem::remove(old, error);
    return true;
}

}  // namespace game::art
