/*
 * Gives the store tests a private folder on disk and small helpers to write, read and list files
 * in it. A TempDir owns its folder from construction to destruction, so stores and files used in
 * it should be closed before it goes.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
public:
    explicit TempDir(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        std::string pattern = (parent / "engine_store_test.XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and it
        // creates the folder under parent, which must exist.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error code does not throw when a file cannot be removed, which
        // matters in a destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, perhaps while the other is still in use.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    // Replaces any earlier content. The temporary stream closes at the end of the statement, so
    // the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // A missing file and an empty one both give an empty string.
    text << in.rdbuf();
    return text.str();
}

// Names of the folder's entries, sorted, for checking that nothing was left behind.
inline std::string ListFolder(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    std::string out;
    // Each name is followed by a space, the last one too: files b and a give "a b ".
    for (const std::string& name : names) out += name + " ";
    return out;
}

}  // namespace engine::testing
