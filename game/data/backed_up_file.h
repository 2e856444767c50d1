#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/data_file.h"

namespace game {

// A record file kept with a backup beside it (its name + ".bak"): before each
// replace the content it had is copied there, so a main file that cannot be
// read back is restored from the good copy before it. Both files are
// replaced atomically.
class BackedUpFile {
public:
    // What a readable record lacks (the members the game always writes), or
    // nothing when it is whole.
    using Completeness = std::function<std::string(const nlohmann::json&)>;

    struct Loaded {
        DataFile::State state = DataFile::State::Missing;  // Read, or why there is nothing
        nlohmann::json document;                           // Read: the record's object
        bool fromBackup = false;
        // Read from a main file that lacked members, with no whole backup:
        // what it held is all there is, and it is to be written back whole.
        bool partial = false;
    };

    BackedUpFile(std::filesystem::path main, std::string what, Completeness lacks);

    // The main file's record when whole; else, with an error line, the
    // backup's, which is written back as the main file at once. Whatever is
    // unreadable or lacks members is moved aside for support; a main file
    // that lacks members is still better than nothing when the backup is no
    // better. Missing only when neither file exists; Unreadable when neither
    // could be read.
    Loaded Load();
    // Replaces the main file, its previous content going to the backup
    // first. False, with an error line, if the main file was not written.
    bool Save(const std::string& text);

    const std::filesystem::path& Main() const { return main_; }
    const std::filesystem::path& Backup() const { return backup_; }

private:
    // The file read, with an error line and moved aside when it lacks members.
    DataFile ReadWhole(const std::filesystem::path& path, const std::string& what, std::string& lacking);

    std::filesystem::path main_;
    std::filesystem::path backup_;
    std::string what_;
    Completeness lacks_;
    std::string lastGood_;  // the main file's content as last read or written
};

}  // namespace game
