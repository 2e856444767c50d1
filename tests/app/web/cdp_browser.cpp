/*
 * Starts a headless Chromium as a child process and talks to it over two pipes, in JSON messages
 * that each end with a null byte. Send writes a numbered request and reads until the answer with
 * that number comes; what it reads in between goes to Note, which collects console lines and fails
 * paused requests. Call adds the page's session, and the page operations are built on it. Events
 * are read only while a request waits for its answer. Nothing locks the buffer, the counter or the
 * console, so an object belongs to one thread at a time.
 */
#include "tests/app/web/cdp_browser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <stb_image.h>

extern char** environ;

namespace web_test {
namespace {

using json = nlohmann::json;

// A steady clock, so that a change of the system time neither shortens nor stretches a deadline.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// A descriptor numbered above the ones the child's protocol pipe takes (3, 4).
int Above4(int fd) {
    // Takes the lowest free number from 10 up. Without the move a pipe end could already sit on 3
    // or 4 and be overwritten when the child's ends are put there. Close-on-exec keeps these
    // originals out of the browser, which would otherwise hold our ends open too.
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return moved;
}

// Each character adds six bits and each full eight give a byte. For "TWFu" the values start with
// 19 and 22: 19 * 64 + 22 = 1238, shifted right by 4 gives 77, the letter M, and four bits wait
// for the next character.
std::string Base64Decode(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    int bits = 0, collected = 0;
    for (char c : text) {
        const int v = value(c);
        // Padding and line breaks are skipped. "TQ==" gives twelve bits, of which eight become M
        // and the last four are dropped.
        if (v < 0) continue;
        bits = (bits << 6) | v;
        collected += 6;
        if (collected >= 8) {
            collected -= 8;
            out.push_back(static_cast<char>((bits >> collected) & 0xFF));
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<CdpBrowser> CdpBrowser::Launch(const Options& options, std::string& error) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
        error = "no pipe for the browser";
        return nullptr;
    }
    for (int* fd : {&toChild[0], &toChild[1], &fromChild[0], &fromChild[1]}) *fd = Above4(*fd);
    std::unique_ptr<CdpBrowser> browser(new CdpBrowser());
    // The log lies beside the profile folder, not in it: a profile "p" gives "p.browser.log".
    browser->log_ = options.profile.parent_path() / (options.profile.filename().string() + ".browser.log");

    std::vector<std::string> args = {"chromium",
                                     "--headless=new",
                                     "--no-sandbox",
                                     // WebGL2 on the CPU: this machine has no GPU for the browser.
                                     "--enable-unsafe-swiftshader",
                                     "--use-angle=swiftshader",
                                     "--remote-debugging-pipe",
                                     "--no-first-run",
                                     "--no-default-browser-check",
                                     "--mute-audio",
                                     // As on phones: no sound before the player touches the page.
                                     "--autoplay-policy=document-user-activation-required",
                                     "--user-data-dir=" + options.profile.string(),
                                     "--window-size=" + std::to_string(options.width) + "," +
                                         std::to_string(options.height)};
    args.insert(args.end(), options.extraFlags.begin(), options.extraFlags.end());
    args.push_back("about:blank");
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change from here until the
    // browser is spawned.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With the pipe flag Chromium reads requests from descriptor 3 and writes answers to 4. The
    // duplicates made here do not carry close-on-exec, so they are the ends that survive into the
    // browser.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 3);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 4);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, browser->log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawnp returns the error number itself and does not report through errno, which is why
    // the result goes straight to strerror.
    const int spawned = ::posix_spawnp(&browser->pid_, "chromium", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // With the child's ends closed on our side, a browser that dies shows up in Read as the end of
    // the pipe. From here the object owns our two ends, so every return below closes them through
    // the destructor.
    browser->toBrowser_ = toChild[1];
    browser->fromBrowser_ = fromChild[0];
    if (spawned != 0) {
        // Keeps the destructor from waiting for or killing a process that was never started.
        browser->pid_ = -1;
        error = std::string("chromium cannot be started: ") + std::strerror(spawned);
        return nullptr;
    }
    try {
        // There is no page session yet, so this call and the attach go to the browser itself.
        const json targets = browser->Send("Target.getTargets", json::object(), false, 60);
        std::string page;
        for (const json& target : targets["targetInfos"])
            if (target["type"] == "page") page = target["targetId"];
        if (page.empty()) throw std::runtime_error("the browser has no page");
        // With flatten, messages for the page travel on the same pipe and are told apart by a
        // session id at their top level, which Send adds.
        browser->session_ =
            browser->Send("Target.attachToTarget", {{"targetId", page}, {"flatten", true}}, false, 60)["sessionId"];
        // Console lines and uncaught errors are reported only once Runtime is enabled, so this
        // comes before any page is opened.
        browser->Call("Runtime.enable");
        browser->Call("Page.enable");
        browser->Call("Emulation.setDeviceMetricsOverride", {{"width", options.width},
                                                              {"height", options.height},
                                                              {"deviceScaleFactor", options.deviceScale},
                                                              {"mobile", false}});
        if (options.safeTop || options.safeBottom)
            browser->Call("Emulation.setSafeAreaInsetsOverride",
                          {{"insets", {{"top", options.safeTop}, {"bottom", options.safeBottom}}}});
        // A phone's single finger.
        browser->Call("Emulation.setTouchEmulationEnabled", {{"enabled", true}, {"maxTouchPoints", 1}});
    } catch (const std::exception& e) {
        error = std::string("the browser does not answer: ") + e.what() + "\n" + browser->BrowserLog();
        return nullptr;
    }
    return browser;
}

CdpBrowser::~CdpBrowser() {
    if (toBrowser_ >= 0) ::close(toBrowser_);
    if (fromBrowser_ >= 0) ::close(fromBrowser_);
    if (pid_ > 0) {
        // Closing the pipe asks it to quit; it gets a moment, then is ended.
        for (int i = 0; i < 50; ++i) {
            // WNOHANG returns 0 while the browser still runs, so 50 rounds of 20 ms give it about
            // a second. Collecting the exit status here also keeps it from staying a zombie.
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string CdpBrowser::BrowserLog() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One read may bring part of a message or several at once, so the bytes gather in the buffer and
// whatever follows the first null byte stays for the next call.
std::optional<json> CdpBrowser::Read(double deadline) {
    for (;;) {
        // Looked at before the deadline, so a message that has already arrived is returned even
        // when the time is up.
        const std::size_t end = buffer_.find('\0');
        if (end != std::string::npos) {
            json message = json::parse(buffer_.substr(0, end), nullptr, false);
            buffer_.erase(0, end + 1);
            return message;
        }
        const double left = deadline - Now();
        if (left <= 0) return std::nullopt;
        pollfd ready{fromBrowser_, POLLIN, 0};
        // The extra millisecond rounds up; with less than 1 ms left the wait would otherwise be 0
        // and the loop would spin. A timeout or an interrupted wait goes back to the deadline
        // check.
        if (::poll(&ready, 1, static_cast<int>(left * 1000) + 1) <= 0) continue;
        char chunk[1 << 16];
        const ssize_t got = ::read(fromBrowser_, chunk, sizeof chunk);
        if (got <= 0) throw std::runtime_error("the browser closed its end of the pipe");
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

// Messages of other kinds are dropped, among them a late answer to a request that has already
// timed out, as it has no method.
void CdpBrowser::Note(const json& event) {
    const std::string method = event.value("method", "");
    if (method == "Runtime.consoleAPICalled") {
        std::string line;
        for (const json& arg : event["params"]["args"]) {
            if (!line.empty()) line += " ";
            // Strings are added without quotes and other plain values as JSON. An object comes
            // without a value, so its description stands in.
            line += arg.contains("value") ? (arg["value"].is_string() ? arg["value"].get<std::string>()
                                                                       : arg["value"].dump())
                                          : arg.value("description", "");
        }
        console_.push_back(line);
    } else if (method == "Runtime.exceptionThrown") {
        console_.push_back("uncaught: " + event["params"]["exceptionDetails"].dump());
    } else if (method == "Fetch.requestPaused") {
        Call("Fetch.failRequest", {{"requestId", event["params"]["requestId"]}, {"errorReason", "ConnectionRefused"}});
    }
}

json CdpBrowser::Send(const std::string& method, const json& params, bool onPage, double timeoutSeconds) {
    const int id = ++lastId_;
    json message = {{"id", id}, {"method", method}, {"params", params}};
    if (onPage) message["sessionId"] = session_;
    // Adding the null as a character puts a real zero byte at the end, which marks the end of the
    // message for the browser.
    const std::string text = message.dump() + '\0';
    // A pipe may take only part of a long message, so writing goes on from where the last write
    // stopped.
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t wrote = ::write(toBrowser_, text.data() + sent, text.size() - sent);
        if (wrote <= 0) throw std::runtime_error("cannot write to the browser");
        sent += static_cast<std::size_t>(wrote);
    }
    // One deadline covers the whole wait, so a steady stream of events cannot put it off.
    const double deadline = Now() + timeoutSeconds;
    while (std::optional<json> answer = Read(deadline)) {
        // Ids start at 1 and events carry none, so an event reads as 0 and never matches.
        if (answer->value("id", 0) != id) {
            Note(*answer);
            continue;
        }
        if (answer->contains("error")) throw std::runtime_error(method + ": " + (*answer)["error"].dump());
        return answer->value("result", json::object());
    }
    throw std::runtime_error(method + ": no answer in " + std::to_string(timeoutSeconds) + " s");
}

json CdpBrowser::Call(const std::string& method, const json& params, double timeoutSeconds) {
    return Send(method, params, true, timeoutSeconds);
}

json CdpBrowser::Evaluate(const std::string& expression, bool awaitPromise, double timeoutSeconds) {
    // returnByValue asks for the result as JSON instead of a handle to an object in the page.
    const json result = Call("Runtime.evaluate",
                             {{"expression", expression}, {"awaitPromise", awaitPromise}, {"returnByValue", true}},
                             timeoutSeconds);
    if (result.contains("exceptionDetails"))
        throw std::runtime_error(expression + " threw " + result["exceptionDetails"].dump());
    // An undefined result carries no value and comes back as JSON null.
    return result["result"].value("value", json());
}

bool CdpBrowser::WaitFor(const std::string& condition, double timeoutSeconds) {
    const double deadline = Now() + timeoutSeconds;
    // The condition is tried at least once, even with a timeout of 0.
    do {
        try {
            // The double negation turns any truthy value, such as an element or a number, into a
            // real true. The parentheses make it cover the whole condition: without them "a || b"
            // would negate only a.
            if (Evaluate("!!(" + condition + ")") == true) return true;
        } catch (const std::runtime_error&) {
            // Not yet: the page may still be loading what the condition reads.
        }
        // Events that came meanwhile (console lines) are read on the next call.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (Now() < deadline);
    return false;
}

// Returns once the browser has accepted the navigation, not when the page is ready; WaitFor is
// there for that.
void CdpBrowser::Navigate(const std::string& url) { Call("Page.navigate", {{"url", url}}); }

void CdpBrowser::Reload() { Call("Page.reload", {{"ignoreCache", false}}); }

// Enabling this only makes the browser pause matching requests. Each is refused when Note handles
// its event, so that happens while some call is reading from the pipe.
void CdpBrowser::FailRequests(const std::string& urlPattern) {
    if (urlPattern.empty())
        Call("Fetch.disable");
    else
        Call("Fetch.enable", {{"patterns", {{{"urlPattern", urlPattern}}}}});
}

void CdpBrowser::Tap(double x, double y) {
    Call("Input.dispatchTouchEvent", {{"type", "touchStart"}, {"touchPoints", {{{"x", x}, {"y", y}}}}});
    // The finger has left the page, so the end event lists no points.
    Call("Input.dispatchTouchEvent", {{"type", "touchEnd"}, {"touchPoints", json::array()}});
}

engine::PixelImage CdpBrowser::Screenshot() {
    const std::string png = Base64Decode(Call("Page.captureScreenshot", {{"format", "png"}})["data"]);
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the PNG holds, so channels only reports the file's own
    // count and must not be used for the size.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                            &width, &height, &channels, 4);
    engine::PixelImage image;
    // A picture that cannot be decoded gives a default image, not an exception.
    if (!pixels) return image;
    image.width = width;
    image.height = height;
    // The width is widened first, so the product is computed as size_t. At 540 by 960 it is
    // 2,073,600 bytes, copied before the decoder's buffer is freed.
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace web_test
