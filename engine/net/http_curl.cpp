// The desktop's HTTP backend: libcurl's multi interface on a worker thread of
// its own, so that connecting, TLS and reading bodies never take frame time.
// The main thread only queues requests and takes finished ones.
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/net/http_transport.h"

namespace engine {

namespace {

// One request as the worker thread runs it. curl keeps pointers to this object and to its error
// buffer, headers and request body, so it must stay at one address until the easy handle is gone;
// that is why it lives behind a unique_ptr.
struct Transfer {
    HttpTransport::Id id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the header list.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// The size is checked before appending, so the body never grows past the limit. The flag lets
// ResponseOf report the limit instead of curl's general write error.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > kHttpMaxBodyBytes) {
        transfer.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// curl reads a total timeout of 0 as no limit, so a tiny positive time must not round down to it:
// 0.0004 s rounds to 0 and is raised to 1, while 1.5 s gives 1500. Zero and negative times give 0.
long Milliseconds(double seconds) {
    return seconds > 0 ? std::max(1L, static_cast<long>(std::lround(seconds * 1000.0))) : 0L;
}

std::string TooLargeMessage() {
    return "response body over " + std::to_string(kHttpMaxBodyBytes >> 20) + " MiB";
}

// Sets up the easy handle; false (with the reason in transfer.error) when curl refuses.
bool Prepare(Transfer& transfer) {
    transfer.easy = curl_easy_init();
    if (!transfer.easy) return false;
    CURL* e = transfer.easy;
    const HttpRequest& r = transfer.request;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(kHttpMaxRedirects));
    // Certificates are always checked: these are curl's defaults, set so that no default can change them.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(r.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.timeoutSeconds));
    // Keeps curl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Refuses a body whose announced length is over the limit; WriteBody catches one that arrives
    // without a length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kHttpMaxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    for (const auto& [name, value] : r.headers) {
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer.headers = curl_slist_append(transfer.headers, line.c_str());
    }
    if (transfer.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, transfer.headers);
    if (r.method == HttpRequest::Method::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets a body with zero bytes in it go out whole. curl does not copy the
        // body, so it is sent straight from transfer.request.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
    }
    return true;
}

// An HTTP error status is not a network error here: a 404 that arrives whole is CURLE_OK and
// returns its status and body. Only a transfer that curl itself gave up on sets networkError. The
// body is moved out, so this can be called once per transfer.
HttpResponse ResponseOf(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
        return response;
    }
    response.networkError = true;
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        response.error = TooLargeMessage();
    else
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
    return response;
}

// The caller's thread and the worker meet only in the queues, live_ and quit_, all guarded by
// mutex_. The worker alone drives the transfers; while it runs, the other side touches multi_ only
// to wake it, a call curl allows from any thread.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        // Started last, since Run uses multi_ at once.
        worker_ = std::thread([this] { Run(); });
    }
    ~CurlTransport() override {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        // Ends a poll under way so that the worker sees quit_ promptly. The join must come before
        // the cleanup, because Run still detaches its handles from multi_ on the way out.
        curl_multi_wakeup(multi_);
        worker_.join();
        curl_multi_cleanup(multi_);
    }

    void Start(Id id, HttpRequest request) override {
        {
            std::lock_guard lock(mutex_);
            live_.insert(id);
            toStart_.emplace_back(id, std::move(request));
        }
        curl_multi_wakeup(multi_);
    }

    void Cancel(Id id) override {
        {
            std::lock_guard lock(mutex_);
            // An id that was already taken or cancelled needs no work. For a live one, leaving
            // live_ also makes Publish drop a result that arrives later.
            if (!live_.erase(id)) return;
            std::erase_if(finished_, [id](const Finished& f) { return f.first == id; });
            toCancel_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    // live_ still counts finished results that nobody has taken, so the wait ends early only when
    // every live request has finished: with 3 live and 2 finished it goes on until the third or
    // the timeout. What has finished by then is returned, possibly nothing.
    std::vector<Finished> TakeFinished(double waitSeconds) override {
        std::unique_lock lock(mutex_);
        if (waitSeconds > 0)
            finishedCv_.wait_for(lock, std::chrono::duration<double>(waitSeconds),
                                 [this] { return finished_.size() >= live_.size(); });
        std::vector<Finished> out;
        out.swap(finished_);
        for (const Finished& f : out) live_.erase(f.first);
        return out;
    }

    std::string DefaultUserAgent() const override { return {}; }  // curl sends none of its own

private:
    // The worker's loop: take the queued work under the lock, then do all curl work without it, so
    // that Start and Cancel never wait for a transfer.
    void Run() {
        std::unordered_map<Id, std::unique_ptr<Transfer>> running;
        for (;;) {
            std::vector<std::pair<Id, HttpRequest>> starts;
            std::vector<Id> cancels;
            {
                std::lock_guard lock(mutex_);
                if (quit_) break;
                starts.swap(toStart_);
                cancels.swap(toCancel_);
                // Cancelled before it was begun: never begun.
                std::erase_if(starts, [this](const auto& start) { return !live_.count(start.first); });
            }
            for (Id id : cancels) {
                auto it = running.find(id);
                // The request was never begun or has already ended, so there is nothing to detach.
                if (it == running.end()) continue;
                curl_multi_remove_handle(multi_, it->second->easy);
                running.erase(it);
            }
            for (auto& [id, request] : starts) Begin(running, id, std::move(request));
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            Collect(running);
            // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup
            // sent before the poll begins makes it return at once, so work queued since the swap
            // above is not left waiting.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Handles must leave multi_ before running goes out of scope and its transfers clean them
        // up.
        for (auto& [id, transfer] : running) curl_multi_remove_handle(multi_, transfer->easy);
    }

    void Begin(std::unordered_map<Id, std::unique_ptr<Transfer>>& running, Id id, HttpRequest request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->request = std::move(request);
        if (!Prepare(*transfer) || curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
            HttpResponse failed;
            failed.networkError = true;
            failed.error = transfer->error[0] ? transfer->error : "the request could not be set up";
            // The failure takes the same way as a finished transfer, so the caller learns of it
            // through TakeFinished.
            Publish(id, std::move(failed));
            return;
        }
        running.emplace(id, std::move(transfer));
    }

    void Collect(std::unordered_map<Id, std::unique_ptr<Transfer>>& running) {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied out now because removing the handle invalidates the message.
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi_, transfer->easy);
            Publish(transfer->id, ResponseOf(*transfer, result));
            // Frees the transfer, so its response has to be published before this.
            running.erase(transfer->id);
        }
    }

    void Publish(Id id, HttpResponse response) {
        {
            std::lock_guard lock(mutex_);
            if (!live_.count(id)) return;  // cancelled meanwhile
            finished_.emplace_back(id, std::move(response));
        }
        finishedCv_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable finishedCv_;
    std::vector<std::pair<Id, HttpRequest>> toStart_;
    std::vector<Id> toCancel_;
    std::vector<Finished> finished_;
    std::unordered_set<Id> live_;  // started, neither cancelled nor taken
    bool quit_ = false;
    CURLM* multi_ = nullptr;
    std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakePlatformHttpTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace engine
