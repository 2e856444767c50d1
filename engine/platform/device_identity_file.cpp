// The device identifier of a desktop install: a random one kept in the data
// folder, so that the digest the servers see is stable per install.
#include <cctype>

#include "engine/log/log.h"
#include "engine/platform/device_identity.h"
#include "engine/platform/device_info.h"
#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"

namespace engine {

namespace {

constexpr std::string_view kFile = "/device_id";

bool LooksLikeIdentifier(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string UniqueDeviceIdentifier() {
    DataFolder& folder = DataFolder::Current();
    const std::optional<std::filesystem::path> path = folder.Resolve(kFile);
    if (path) {
        std::optional<std::string> kept = ReadFile(*path);
        if (kept && LooksLikeIdentifier(*kept)) return *kept;
        if (kept) Log::Error("device_id in the data folder is not an identifier; a new one replaces it");
    }
    const std::string made = NewDeviceIdentifier();
    if (!path || !folder.Writable() || !WriteFileAtomic(*path, made))
        Log::Error("the device identifier could not be kept in the data folder; it lasts for this run only");
    return made;
}

}  // namespace engine
