#pragma once

#include <filesystem>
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
    struct Loaded {
        DataFile::State state = DataFile::State::Missing;  // Read, or why there is nothing
        nlohmann::json document;                           // Read: the record's object
        bool fromBackup = false;
    };

    BackedUpFile(std::filesystem::path main, std::string what);

    // The main file's record; else, with an error line, the backup's, which
    // is written back as the main file at once. Whatever cannot be read is
    // moved aside for support. Missing only when neither file exists;
    // Unreadable when neither could be read.
    Loaded Load();
    // Replaces the main file, its previous content going to the backup
    // first. False, with an error line, if the main file was not written.
    bool Save(const std::string& text);

    const std::filesystem::path& Main() const { return main_; }
    const std::filesystem::path& Backup() const { return backup_; }

private:
    std::filesystem::path main_;
    std::filesystem::path backup_;
    std::string what_;
    std::string lastGood_;  // the main file's content as last read or written
};

}  // namespace game
