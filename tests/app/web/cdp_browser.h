#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/pixel_image.h"

namespace web_test {

// Debian's Chromium, headless with software WebGL2, driven over the DevTools
// protocol on a pipe (no port, no extra package): pages, script, taps,
// screenshots and the console.
class CdpBrowser {
public:
    struct Options {
        int width = 540;  // the page's viewport in CSS pixels
        int height = 960;
        std::filesystem::path profile;          // the browser's profile (IndexedDB lives there)
        std::vector<std::string> extraFlags;  // e.g. --disable-3d-apis
        double deviceScale = 1;               // device pixels per CSS pixel
        int safeTop = 0;                      // the notch and the home bar, in CSS pixels
        int safeBottom = 0;
    };

    // Starts the browser on a blank page; null with the reason when it cannot.
    static std::unique_ptr<CdpBrowser> Launch(const Options& options, std::string& error);
    ~CdpBrowser();
    CdpBrowser(const CdpBrowser&) = delete;
    CdpBrowser& operator=(const CdpBrowser&) = delete;

    // A protocol call on the page; throws std::runtime_error on an error
    // answer or when no answer comes in time.
    nlohmann::json Call(const std::string& method, const nlohmann::json& params = nlohmann::json::object(),
                        double timeoutSeconds = 60);
    // The value of a script expression (a promise's, when awaited); throws
    // when the script throws.
    nlohmann::json Evaluate(const std::string& expression, bool awaitPromise = false, double timeoutSeconds = 60);
    // Polls a script condition until it is true; false when time runs out.
    bool WaitFor(const std::string& condition, double timeoutSeconds);
    void Navigate(const std::string& url);
    void Reload();
    // One finger down and up at a point of the page (CSS pixels from the top left).
    void Tap(double x, double y);
    engine::PixelImage Screenshot();
    // Makes requests for matching addresses fail as a dropped connection
    // would ("*pairmatch.wasm*"); an empty pattern lets everything through again.
    void FailRequests(const std::string& urlPattern);

    // Console lines and uncaught errors so far, in order.
    const std::vector<std::string>& Console() const { return console_; }
    // Everything the browser wrote to its standard error, for failures.
    std::string BrowserLog() const;

private:
    CdpBrowser() = default;
    nlohmann::json Send(const std::string& method, const nlohmann::json& params, bool onPage, double timeoutSeconds);
    // The next message, or nothing when none came before the deadline.
    std::optional<nlohmann::json> Read(double deadline);
    void Note(const nlohmann::json& event);

    pid_t pid_ = -1;
    int toBrowser_ = -1;
    int fromBrowser_ = -1;
    std::filesystem::path log_;
    std::string buffer_;
    int lastId_ = 0;
    std::string session_;
    std::vector<std::string> console_;
};

}  // namespace web_test
