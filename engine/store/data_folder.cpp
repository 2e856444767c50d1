/*
 * Picks one per-user folder, tests once whether it can be written and turns game paths into paths
 * inside it. Current() builds the process-wide object on first use from the command-line override
 * and the environment, so the override has to be set before that. The object's state starts
 * unchecked, is settled by the first Writable() call or by a reported write failure, and never
 * leaves unwritable while the object lives.
 */
#include "engine/store/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/log/log.h"
#include "engine/store/path_rules.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kAppFolder = "pairmatch";

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string& CommandLineOverride() {
    static std::string dir;
    return dir;
}

std::optional<DataFolder>& CurrentFolder() {
    static std::optional<DataFolder> folder;
    return folder;
}

// Why files cannot be kept in the folder, or empty when they can.
std::string ProblemWith(const fs::path& root) {
    if (root.empty()) return "no folder is set (HOME, XDG_DATA_HOME and PM_DATA_DIR are all unset)";
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) return ec.message();
    if (!fs::is_directory(root, ec)) return "it is not a folder";
    // A byte, not just a name: a full disk still lets empty files be made.
    const fs::path probe = root / ".write-probe";
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    // Taken before the write, since a failed write also puts the stream in a bad state and a full
    // disk would then be reported as files that cannot be created.
    const bool created = static_cast<bool>(out);
    // The flush hands the byte to the system now; left in the buffer, it would fail only in
    // close(), after the result was taken.
    const bool written = created && (out << 'x' << std::flush);
    out.close();
    fs::remove(probe, ec);
    if (!created) return "files cannot be created in it";
    if (!written) return "it is full";
    return {};
}

}  // namespace

fs::path ChooseDataFolder(const DataFolderSources& sources) {
    if (!sources.commandLine.empty()) return fs::absolute(sources.commandLine);
    if (!sources.dataDirEnv.empty()) return fs::absolute(sources.dataDirEnv);
    // Relative XDG values are to be ignored.
    const fs::path xdg(sources.xdgDataHome);
    // An unset value gives an empty path, which is not absolute, so it falls through to HOME just
    // as a relative "data" does.
    if (xdg.is_absolute()) return xdg / kAppFolder;
    if (!sources.home.empty()) return fs::path(sources.home) / ".local" / "share" / kAppFolder;
    return {};
}

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

void DataFolder::SetCommandLineOverride(std::string dir) {
    if (CurrentFolder()) {
        Log::Warning("--data-dir " + dir + " came after the data folder was chosen; keeping " +
                     CurrentFolder()->Root().string());
        return;
    }
    CommandLineOverride() = std::move(dir);
}

void DataFolder::SetCurrent(fs::path root) {
    // Resetting ends the life of the object that Current() handed out, so a reference kept from
    // before must not be used.
    if (root.empty())
        CurrentFolder().reset();
    else
        CurrentFolder().emplace(std::move(root));
}

DataFolder& DataFolder::Current() {
    std::optional<DataFolder>& folder = CurrentFolder();
    if (!folder) {
        folder.emplace(ChooseDataFolder({CommandLineOverride(), EnvOrEmpty("PM_DATA_DIR"),
                                         EnvOrEmpty("XDG_DATA_HOME"), EnvOrEmpty("HOME")}));
    }
    return *folder;
}

bool DataFolder::Writable() {
    if (state_ == State::Unchecked) {
        const std::string problem = ProblemWith(root_);
        // Set first because BecomeUnwritable() overrides it; either way the probe is not run again
        // for this object.
        state_ = State::Writable;
        if (!problem.empty()) BecomeUnwritable(problem);
    }
    return state_ == State::Writable;
}

bool DataFolder::NoteWriteFailure(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case EROFS:
        case EACCES:
        case EPERM:
            // A second ENOSPC still gives true but logs nothing more.
            if (state_ != State::Unwritable) BecomeUnwritable(std::strerror(error));
            return true;
        default: return false;
    }
}

void DataFolder::BecomeUnwritable(const std::string& why) {
    state_ = State::Unwritable;
    Log::Error("data folder " + root_.string() + " cannot be written (" + why +
               "): nothing will be saved this run; the game plays on what it has read");
}

std::optional<fs::path> DataFolder::Resolve(std::string_view name) const {
    // A name made of slashes alone, such as "/", ends up empty here and is refused by the rule
    // below.
    std::string_view relative = name;
    while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
    const std::optional<fs::path> inside = ContainedRelativePath(relative);
    if (!inside) {
        Log::Error("refusing data file name \"" + std::string(name) + "\": it does not name a file inside the data folder");
        return std::nullopt;
    }
    return root_ / *inside;
}

bool DataFolder::CreateFolder(std::string_view name) {
    const std::optional<fs::path> path = Resolve(name);
    if (!path || !Writable()) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    // create_directories() gives false for a folder that already exists, so success is judged by
    // the error code and by what stands there now.
    return !ec && fs::is_directory(*path, ec);
}

}  // namespace engine
