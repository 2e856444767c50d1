#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Keeps a second copy of the game off a data folder while this one plays on
// it: two copies would each keep their own progress in memory and write it
// over the other's. The lock lives as long as the object (and ends with the
// process, however it ends). Each platform has its own backend.
class FolderLock {
public:
    enum class Outcome {
        Held,         // this process has the folder to itself
        HeldElsewhere,  // another process holds it: do not touch the folder
        Unavailable,  // no lock can be taken here (a read-only folder): nothing will be written anyway
    };

    struct Attempt {
        Outcome outcome = Outcome::Unavailable;
        std::unique_ptr<FolderLock> lock;  // Held only
        std::string detail;                // why, for Unavailable
    };

    static constexpr const char* kFileName = "running.lock";

    // Tries once, without waiting. The folder must exist.
    static Attempt Take(const std::filesystem::path& folder);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int handle) : handle_(handle) {}
    int handle_;
};

}  // namespace engine
