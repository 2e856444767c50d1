// The browser's HTTP backend: emscripten's fetch (an XMLHttpRequest per
// request). On the page the request runs while the game goes on and lands at
// a later frame, as a window's does on desktops. In a worker (the bot's run)
// it completes before Start returns, so its answer lands on the next frame,
// as a quick server's does in the desktop's headless runs. The browser
// verifies certificates, follows redirects (its own limit) and sends its own
// User-Agent.
#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/net/http_transport.h"

namespace engine {

namespace {

EM_JS(int, pm_in_worker, (), { return typeof WorkerGlobalScope !== "undefined" ? 1 : 0; });

EM_JS(char*, pm_browser_user_agent, (), { return stringToNewUTF8(navigator.userAgent || ""); });

// Headers a page may not set: the browser writes them itself.
bool BrowserOwned(const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "user-agent" || lower == "host" || lower == "content-length" || lower == "connection";
}

class FetchTransport;

// What one fetch carries until it ends: its request's own copies of the
// headers and body the browser reads from.
struct Running {
    FetchTransport* transport = nullptr;
    HttpTransport::Id id = 0;
    std::vector<std::string> headerTexts;
    std::vector<const char*> headers;  // name, value, ..., null
    std::string body;
    emscripten_fetch_t* fetch = nullptr;
};

class FetchTransport final : public HttpTransport {
public:
    ~FetchTransport() override {
        for (auto& [id, running] : running_) Close(*running);
    }

    void Start(Id id, HttpRequest request) override {
        auto running = std::make_unique<Running>();
        running->transport = this;
        running->id = id;
        for (const auto& [name, value] : request.headers) {
            if (BrowserOwned(name)) continue;
            running->headerTexts.push_back(name);
            running->headerTexts.push_back(value);
        }
        for (const std::string& text : running->headerTexts) running->headers.push_back(text.c_str());
        running->headers.push_back(nullptr);
        running->body = std::move(request.body);

        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, request.method == HttpRequest::Method::Post ? "POST" : "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | (inWorker_ ? EMSCRIPTEN_FETCH_SYNCHRONOUS : 0);
        attr.timeoutMSecs = request.timeoutSeconds > 0 ? static_cast<unsigned long>(request.timeoutSeconds * 1000) : 0;
        attr.requestHeaders = running->headers.data();
        if (request.method == HttpRequest::Method::Post) {
            attr.requestData = running->body.data();
            attr.requestDataSize = running->body.size();
        }
        attr.userData = running.get();
        attr.onsuccess = &FetchTransport::Ended;
        attr.onerror = &FetchTransport::Ended;
        Running* kept = running.get();
        running_.emplace(id, std::move(running));
        // A synchronous fetch has ended (and been closed) when this returns.
        emscripten_fetch_t* fetch = emscripten_fetch(&attr, request.url.c_str());
        if (running_.count(id)) kept->fetch = fetch;
    }

    void Cancel(Id id) override {
        auto it = running_.find(id);
        if (it == running_.end()) {
            std::erase_if(finished_, [id](const Finished& f) { return f.first == id; });
            return;
        }
        Close(*it->second);
        running_.erase(it);
    }

    // A page cannot wait: the browser moves requests only between frames.
    std::vector<Finished> TakeFinished(double /*waitSeconds*/) override { return std::exchange(finished_, {}); }

    std::string DefaultUserAgent() const override {
        char* agent = pm_browser_user_agent();
        std::string text = agent ? agent : "";
        std::free(agent);
        return text;
    }

private:
    static void Ended(emscripten_fetch_t* fetch) {
        auto* running = static_cast<Running*>(fetch->userData);
        if (!running) return;  // cancelled: closed already
        FetchTransport& transport = *running->transport;
        HttpResponse response;
        response.status = fetch->status;
        if (fetch->status == 0) {
            response.networkError = true;
            response.error = fetch->statusText[0] ? fetch->statusText : "no response (refused, unreachable or timed out)";
        } else if (fetch->numBytes > kHttpMaxBodyBytes) {
            response.networkError = true;
            response.status = 0;
            response.error = "response body over " + std::to_string(kHttpMaxBodyBytes >> 20) + " MiB";
        } else if (fetch->data) {
            response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        }
        const Id id = running->id;
        transport.finished_.emplace_back(id, std::move(response));
        emscripten_fetch_close(fetch);
        transport.running_.erase(id);
    }

    static void Close(Running& running) {
        if (!running.fetch) return;
        running.fetch->userData = nullptr;
        emscripten_fetch_close(running.fetch);  // aborts it if it still runs
        running.fetch = nullptr;
    }

    const bool inWorker_ = pm_in_worker() != 0;
    std::unordered_map<Id, std::unique_ptr<Running>> running_;
    std::vector<Finished> finished_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakePlatformHttpTransport() { return std::make_unique<FetchTransport>(); }

}  // namespace engine
