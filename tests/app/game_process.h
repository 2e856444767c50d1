#pragma once

// The game's own executable run as a child process, as a player or the
// system runs it: its output kept, signals sent to it, its end awaited.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace pm_testing {

// A test with a folder of its own for the game's data folders and outputs.
class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("pm_game_run_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
};

class GameProcess {
public:
    // Starts the game (PM_GAME_EXECUTABLE unless told) with the arguments and the environment
    // variables ("NAME=value") added to this process's own; `inChild` runs
    // in the child just before (to give up root, say).
    GameProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
                const std::filesystem::path& outputFolder, const std::function<void()>& inChild = {},
                const std::string& executable = PM_GAME_EXECUTABLE)
        : out_(outputFolder / "stdout.txt"), err_(outputFolder / "stderr.txt") {
        pid_ = ::fork();
        if (pid_ != 0) return;
        const int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (inChild) inChild();
        for (const std::string& variable : env) ::putenv(const_cast<char*>(variable.c_str()));
        std::vector<char*> argv{const_cast<char*>(executable.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(executable.c_str(), argv.data());
        ::_exit(127);
    }
    ~GameProcess() {
        if (pid_ > 0 && !done_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    void Signal(int signal) const {
        if (pid_ > 0 && !done_) ::kill(pid_, signal);
    }
    // The exit code, or 128 + the signal that ended it; -1 if it has not
    // ended within the time given (it is killed when the object goes).
    int Wait(std::chrono::duration<double> limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (pid_ > 0 && !done_) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                done_ = true;
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            } else if (std::chrono::steady_clock::now() > until) {
                return -1;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        return code_;
    }
    std::string Stdout() const { return Read(out_); }
    std::string Stderr() const { return Read(err_); }

private:
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path out_, err_;
    pid_t pid_ = -1;
    bool done_ = false;
    int code_ = -1;
};

}  // namespace pm_testing
