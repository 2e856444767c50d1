#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the data folder may come from, strongest first. Empty means unset.
struct DataFolderSources {
    std::string commandLine;  // --data-dir
    std::string dataDirEnv;   // PM_DATA_DIR
    std::string xdgDataHome;  // XDG_DATA_HOME
    std::string home;         // HOME
};

// The command line beats PM_DATA_DIR, which beats $XDG_DATA_HOME/pairmatch,
// then ~/.local/share/pairmatch. Empty when nothing usable is set.
std::filesystem::path ChooseDataFolder(const DataFolderSources& sources);

// The per-user folder for the game's persistent files. Game paths such as
// "/userInfo.dat" are relative to it: the leading slash means "inside".
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);

    // The --data-dir value; call before the first Current().
    static void SetCommandLineOverride(std::string dir);
    // The process-wide folder, chosen from the command line and environment.
    static DataFolder& Current();
    // Replaces the process-wide folder (tests give each case its own); an
    // empty path makes the next Current() choose again.
    static void SetCurrent(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Creates the folder on first call and checks that files can be written
    // in it. If not, logs one error; callers then keep their data in memory.
    bool Writable();

    // A write into the folder failed with this errno value. A full or
    // read-only file system, or one the game may not write to, means
    // nothing more can be saved: that is said once, Writable() is false from
    // then on, and true is returned so that the caller need say no more.
    // Other failures give false and change nothing.
    bool NoteWriteFailure(int error);

    // "/data/x.json" or "data/x.json" -> <root>/data/x.json. Nothing (and an
    // error line) for a name that would leave the folder.
    std::optional<std::filesystem::path> Resolve(std::string_view name) const;

    // Creates a subfolder such as "/data" with its parents.
    bool CreateFolder(std::string_view name);

private:
    enum class State { Unchecked, Writable, Unwritable };

    void BecomeUnwritable(const std::string& why);

    std::filesystem::path root_;
    State state_ = State::Unchecked;
};

}  // namespace engine
