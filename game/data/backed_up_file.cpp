/*
 * Pairs a record file with a backup and keeps the two one version apart. Load tries the main file,
 * then the backup, and notes in lastGood_ the text the main file now holds; Save moves that text
 * to the backup before replacing the main file. Load belongs before the first Save, since an empty
 * lastGood_ means nothing is backed up.
 */
#include "game/data/backed_up_file.h"

#include "engine/log/log.h"
#include "engine/store/file_io.h"

namespace game {

// main has been moved from by the time backup_ is set, so backup_ is built from main_, which is
// declared first.
BackedUpFile::BackedUpFile(std::filesystem::path main, std::string what)
    : main_(std::move(main)), backup_(main_.string() + ".bak"), what_(std::move(what)) {}

BackedUpFile::Loaded BackedUpFile::Load() {
    DataFile main = ReadDataFile(main_, what_);
    if (main.state == DataFile::State::Read) {
        lastGood_ = std::move(main.text);
        return {DataFile::State::Read, std::move(main.document), false};
    }
    if (main.state == DataFile::State::Unreadable) MoveAsideForSupport(main_, what_);
    DataFile backup = ReadDataFile(backup_, what_ + " backup");
    if (backup.state == DataFile::State::Read) {
        engine::Log::Error("the " + what_ + " was " + (main.state == DataFile::State::Missing ? "missing" : "unreadable") +
                           "; restored from its backup " + backup_.string());
        // If this write fails, lastGood_ is not updated from the backup.
        if (engine::WriteFileAtomic(main_, backup.text))
            lastGood_ = std::move(backup.text);
        else
            engine::Log::Error("the restored " + what_ + " could not be written back to " + main_.string());
        return {DataFile::State::Read, std::move(backup.document), true};
    }
    if (backup.state == DataFile::State::Unreadable) MoveAsideForSupport(backup_, what_ + " backup");
    if (main.state == DataFile::State::Missing && backup.state == DataFile::State::Missing) return {};
    engine::Log::Error("no readable copy of the " + what_ + " is left; starting a new one");
    return {DataFile::State::Unreadable, {}, false};
}

bool BackedUpFile::Save(const std::string& text) {
    // Saving unchanged text skips the backup, which would otherwise lose its older version. A
    // failed backup is logged but does not stop the save.
    if (!lastGood_.empty() && lastGood_ != text && !engine::WriteFileAtomic(backup_, lastGood_))
        engine::Log::Error("the " + what_ + " backup could not be written to " + backup_.string());
    if (!engine::WriteFileAtomic(main_, text)) {
        engine::Log::Error("the " + what_ + " could not be written to " + main_.string());
        return false;
    }
    lastGood_ = text;
    return true;
}

}  // namespace game
