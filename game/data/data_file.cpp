/*
 * Reads a file into a DataFile only if it holds one JSON object, and renames damaged files out of
 * the way. ReadDataFile checks readability and size, then emptiness, syntax and type, and each
 * refusal goes through Unreadable, which logs the reason and returns neither text nor document. A
 * refused file stays where it is until the caller passes it to MoveAsideForSupport.
 */
#include "game/data/data_file.h"

#include <optional>
#include <system_error>

#include "engine/log/log.h"
#include "engine/store/file_io.h"
#include "engine/store/move_aside.h"
#include "engine/store/settings_store.h"

namespace game {

namespace {

DataFile Unreadable(const std::filesystem::path& path, std::string_view what, std::string_view reason) {
    engine::Log::Error(std::string(what) + " " + path.string() + " cannot be read back: " + std::string(reason));
    DataFile file;
    file.state = DataFile::State::Unreadable;
    return file;
}

}  // namespace

DataFile ReadDataFile(const std::filesystem::path& path, std::string_view what) {
    engine::FileContent content = engine::ReadFileChecked(path, kMaxDataFileBytes);
    // The default state is Missing, and no error is logged: a file not yet written is normal.
    if (content.status == engine::FileContent::Status::Missing) return {};
    if (content.status != engine::FileContent::Status::Read)
        return Unreadable(path, what, engine::DescribeReadProblem(content, kMaxDataFileBytes));
    std::string& text = content.bytes;
    if (text.empty()) return Unreadable(path, what, "it is empty");
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value,
    // tested next.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return Unreadable(path, what, "not JSON (truncated or damaged)");
    if (!document.is_object()) return Unreadable(path, what, std::string("it holds ") + document.type_name() + ", not a record");
    DataFile file;
    file.state = DataFile::State::Read;
    file.text = std::move(text);
    file.document = std::move(document);
    return file;
}

void MoveAsideForSupport(const std::filesystem::path& path, std::string_view what) {
    std::error_code ec;
    // With `ec` the check does not throw; a path that cannot be examined counts as absent.
    if (!std::filesystem::exists(path, ec)) return;
    if (std::optional<std::filesystem::path> aside = engine::MoveAside(path, engine::SystemClockNow(), {})) {
        engine::Log::Error("the damaged " + std::string(what) + " was moved aside to " + aside->string());
        return;
    }
    engine::Log::Error("the damaged " + std::string(what) + " " + path.string() + " could not be moved aside");
}

}  // namespace game
