/*
 * Loads a JSON record from its main file or, when that one is missing or not whole, from the
 * backup beside it, and saves it so that the content before stays in the backup. Load passes each
 * file through ReadWhole, which moves aside what is damaged, and keeps the text of a good main
 * file in lastGood_. Save copies that text to the backup before it replaces the main file, so Load
 * has to run first if what is already on disk is to be backed up.
 */
#include "game/data/backed_up_file.h"

#include "engine/log/log.h"
#include "engine/store/data_folder.h"
#include "engine/store/file_io.h"

namespace game {

BackedUpFile::BackedUpFile(std::filesystem::path main, std::string what, Completeness lacks)
    : main_(std::move(main)), backup_(main_.string() + ".bak"), what_(std::move(what)), lacks_(std::move(lacks)) {}

// A record that lacks members still comes back with state Read; only a non-empty `lacking` tells
// it from a whole one, so callers test both.
DataFile BackedUpFile::ReadWhole(const std::filesystem::path& path, const std::string& what, std::string& lacking) {
    DataFile file = ReadDataFile(path, what);
    lacking.clear();
    if (file.state == DataFile::State::Read) lacking = lacks_(file.document);
    if (!lacking.empty()) {
        engine::Log::Error("the " + what + " " + path.string() + " is damaged: it lacks " + lacking +
                           ", which the game always writes");
        MoveAsideForSupport(path, what);
    } else if (file.state == DataFile::State::Unreadable) {
        MoveAsideForSupport(path, what);
    }
    return file;
}

BackedUpFile::Loaded BackedUpFile::Load() {
    std::string mainLacks, backupLacks;
    DataFile main = ReadWhole(main_, what_, mainLacks);
    if (main.state == DataFile::State::Read && mainLacks.empty()) {
        lastGood_ = std::move(main.text);
        return {DataFile::State::Read, std::move(main.document), false, false};
    }
    DataFile backup = ReadWhole(backup_, what_ + " backup", backupLacks);
    if (backup.state == DataFile::State::Read && backupLacks.empty()) {
        const char* how = main.state == DataFile::State::Missing      ? "missing"
                          : main.state == DataFile::State::Unreadable ? "unreadable"
                                                                      : "damaged";
        engine::Log::Error("the " + what_ + " was " + how + "; restored from its backup " + backup_.string());
        // lastGood_ follows only a write that succeeded. If it fails on a freshly made object,
        // lastGood_ stays empty and the next Save leaves the backup alone.
        if (engine::WriteFileAtomic(main_, backup.text))
            lastGood_ = std::move(backup.text);
        else
            engine::Log::Error("the restored " + what_ + " could not be written back to " + main_.string());
        return {DataFile::State::Read, std::move(backup.document), true, false};
    }
    // Neither copy is whole here. The main file is tried first because it is the newer of the two,
    // and `partial` tells the caller to write the record back.
    for (DataFile* damaged : {&main, &backup}) {
        if (damaged->state != DataFile::State::Read) continue;
        engine::Log::Error("no whole copy of the " + what_ + " is left; keeping what the damaged " +
                           (damaged == &main ? "one" : "backup") + " held");
        return {DataFile::State::Read, std::move(damaged->document), damaged == &backup, true};
    }
    if (main.state == DataFile::State::Missing && backup.state == DataFile::State::Missing) return {};
    engine::Log::Error("no readable copy of the " + what_ + " is left; starting a new one");
    return {DataFile::State::Unreadable, {}, false, false};
}

bool BackedUpFile::Save(const std::string& text) {
    engine::DataFolder& folder = engine::DataFolder::Current();
    // Equal text is not copied, since both files would then hold the same content and the older
    // one would be lost. A backup that fails does not stop the main write.
    if (!lastGood_.empty() && lastGood_ != text && !engine::WriteFileAtomic(backup_, lastGood_) &&
        !folder.NoteWriteFailure(errno))
        engine::Log::Error("the " + what_ + " backup could not be written to " + backup_.string());
    if (!engine::WriteFileAtomic(main_, text)) {
        if (!folder.NoteWriteFailure(errno))
            engine::Log::Error("the " + what_ + " could not be written to " + main_.string());
        return false;
    }
    // Set only after the main file was replaced, so after a failed save it still matches what is
    // on disk.
    lastGood_ = text;
    return true;
}

}  // namespace game
