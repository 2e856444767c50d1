// The server as an operator runs it: its command line, its first line, one
// log line per request, and a clean stop on SIGTERM.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/resources.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the server
// inherits the tests' environment.
extern char** environ;

namespace {

// A plain handle without a destructor: only Wait() collects the child and closes the stream.
// Copies share both, so call Wait() once, on one of them.
struct Process {
    pid_t pid = -1;
    FILE* out = nullptr;  // its standard output

    // Blocks until the server has written a line and returns it with its newline; an empty string
    // means that the output has ended.
    std::string Line() {
        char buffer[4096];
        return out && std::fgets(buffer, sizeof buffer, out) ? std::string(buffer) : std::string();
    }
    // Returns the exit code, or -1 if a signal ended the process. A 0 after SIGTERM therefore
    // shows that the server handled the signal itself.
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        if (out) std::fclose(out);
        out = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

Process Spawn(std::vector<std::string> args) {
    args.insert(args.begin(), PM_SERVER_EXE);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not change any more before the
    // spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    Process process;
    EXPECT_EQ(posix_spawn(&process.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the writing end has to go, or reading would never come to an end after
    // the server exits.
    close(pipeFds[1]);
    process.out = fdopen(pipeFds[0], "r");
    return process;
}

class ServerExecutable : public testing::Test {
protected:
    // Two levels that do not exist yet, so the test can see the server create its data folder.
    // TearDown removes the upper one.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("pm_server_exe_" + std::to_string(getpid())) / "stored";
    void TearDown() override { std::filesystem::remove_all(data.parent_path()); }
};

TEST_F(ServerExecutable, ServesLogsEachRequestAndStopsOnSigterm) {
    Process server = Spawn({"--content", (engine::Resources::Root() / "remote").string(), "--data-dir", data.string(),
                            "--port", "0"});
    // Also serves as the wait for the start: the line carries the port that the system chose for
    // "--port 0".
    const std::string first = server.Line();
    int port = 0;
    ASSERT_EQ(std::sscanf(first.c_str(), "listening on http://127.0.0.1:%d", &port), 1) << first;
    EXPECT_TRUE(std::filesystem::is_directory(data));

    httplib::Client client("127.0.0.1", port);
    auto configs = client.Get("/configs?media=&status=");
    ASSERT_TRUE(configs);
    EXPECT_EQ(configs->status, 200);
    EXPECT_EQ(client.Get("/Lumora/level3.json")->status, 200);

    // Each request came on a connection of its own: their lines may come in either order.
    const std::string logged = server.Line() + server.Line();
    EXPECT_NE(logged.find(" GET /configs?media=&status= 200 "), std::string::npos) << logged;
    EXPECT_NE(logged.find(" GET /Lumora/level3.json 200 "), std::string::npos) << logged;
    kill(server.pid, SIGTERM);
    // Must be the very next line, so the two requests may not have logged more than one line each.
    EXPECT_EQ(server.Line(), "stopped\n");
    EXPECT_EQ(server.Wait(), 0);
}

TEST_F(ServerExecutable, AnUnusableCommandLineOrPortStopsWithAReason) {
    // Exit code 2 stands for a command line that cannot be used, 1 further down for a port that
    // cannot be had.
    EXPECT_EQ(Spawn({"--port", "http"}).Wait(), 2);
    Process first = Spawn({"--data-dir", data.string(), "--port", "0"});
    int port = 0;
    ASSERT_EQ(std::sscanf(first.Line().c_str(), "listening on http://127.0.0.1:%d", &port), 1);
    // The same port a second time is taken.
    EXPECT_EQ(Spawn({"--data-dir", data.string(), "--port", std::to_string(port)}).Wait(), 1);
    kill(first.pid, SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
}

}  // namespace
