// The browser's data folder lives in IndexedDB and is flushed as one snapshot
// of every file after each write, so settings kept as a plain file reach it
// together with the game's other files and in the order they were made.
// SQLite would add journal files to that snapshot, and download size, for one
// small table.
#include "engine/store/settings_table.h"

namespace engine {

std::unique_ptr<SettingsTable> MakeSettingsTable() { return MakePackedSettingsTable(); }

}  // namespace engine
