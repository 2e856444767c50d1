#pragma once

#include <filesystem>

namespace engine {

// The browser's persistent data folder: a folder in the page's memory, filled
// from IndexedDB before the game starts and written back as one snapshot
// after every change (every file the game saves lands by a rename, every
// removal is an unlink) and when the page is hidden or left. Where IndexedDB
// is unavailable (some private modes) the folder still works, in memory only.
//
// Mounts the folder at root and calls ready(persistent) once it is loaded.
void OpenIndexedDbFolder(const std::filesystem::path& root, void (*ready)(bool persistent));

}  // namespace engine
