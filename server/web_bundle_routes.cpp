/*
 * Answers GET requests for the web bundle out of a ContentFolder. Both routes lead to Serve, which
 * reads the file, picks its content type by extension, answers 304 when the browser already holds
 * that digest, and otherwise sends the body plain or gzipped. The two handlers share one
 * GzipCache, whose mutex matters because httplib runs handlers on several threads. The digest
 * serves twice: as the ETag and as the sign that a packed copy is out of date.
 */
#include "server/web_bundle_routes.h"

#include <zlib.h>

#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace server {

namespace {

struct FileType {
    std::string_view extension;
    const char* contentType;
    bool gzipped;  // binary, and compressed here rather than as a text
};

constexpr FileType kTypes[] = {
    {".html", "text/html; charset=utf-8", false},
    {".js", "text/javascript; charset=utf-8", false},
    {".svg", "image/svg+xml", false},
    {".webmanifest", "application/manifest+json", true},
    {".wasm", "application/wasm", true},
    {".data", "application/octet-stream", true},
    {".ttf", "font/ttf", true},
    {".png", "image/png", false},
};

// The size test wants at least one character before the extension, so a file named just ".js" gets
// kOther. Both tables are static, so the returned reference stays valid.
const FileType& TypeOf(std::string_view name) {
    static constexpr FileType kOther{"", "application/octet-stream", true};
    for (const FileType& type : kTypes)
        if (name.size() > type.extension.size() && name.ends_with(type.extension)) return type;
    return kOther;
}

std::string Gzip(const std::string& bytes) {
    z_stream stream{};
    // 15 window bits + 16: a gzip wrapper rather than zlib's.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound gives room for the worst case, so one deflate call with Z_FINISH can take the
    // whole input.
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Empty means failure: a real gzip stream has at least its header and trailer, even for an
    // empty file. Serve then sends the plain bytes.
    return done ? out : std::string();
}

// The gzipped form of each file, made once for each of its versions.
class GzipCache {
public:
    std::shared_ptr<const std::string> For(const std::string& name, const FileSnapshot& file) {
        // Held while compressing too, so simultaneous first requests for a file pack it once and
        // the others wait. A replaced version lives on while a response still holds its
        // shared_ptr.
        std::lock_guard lock(mutex_);
        Entry& entry = entries_[name];
        if (!entry.bytes || entry.digest != file.digest) {
            entry.digest = file.digest;
            entry.bytes = std::make_shared<const std::string>(Gzip(file.bytes));
        }
        return entry.bytes;
    }

private:
    struct Entry {
        std::string digest;
        std::shared_ptr<const std::string> bytes;
    };
    std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
};

bool AcceptsGzip(const httplib::Request& request) {
    return request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

void Serve(const std::string& name, ContentFolder& bundle, GzipCache& gzipped, const httplib::Request& request,
           httplib::Response& response) {
    const std::shared_ptr<const FileSnapshot> file = bundle.Read(name);
    if (!file) {
        response.status = 404;
        if (name == "index.html")
            response.set_content("no web bundle here: build it with ./web, or give the server --web DIR\n",
                                 "text/plain");
        return;
    }
    const FileType& type = TypeOf(name);
    const std::string tag = "\"" + file->digest + "\"";
    response.set_header("ETag", tag);
    response.set_header("Cache-Control", "no-cache");
    // The headers above are already set, so the 304 carries the ETag and Cache-Control as well.
    if (request.get_header_value("If-None-Match") == tag) {
        response.status = 304;
        return;
    }
    if (type.gzipped) {
        // Set for the plain reply too, so that a shared cache keeps the two encodings apart.
        response.set_header("Vary", "Accept-Encoding");
        const std::shared_ptr<const std::string> packed = AcceptsGzip(request) ? gzipped.For(name, *file) : nullptr;
        if (packed && !packed->empty()) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(*packed, type.contentType);
            return;
        }
    }
    response.set_content(file->bytes, type.contentType);
}

}  // namespace

void AddWebBundleRoutes(httplib::Server& http, ServerContext& context) {
    // The handlers keep this reference, so the context must outlive the server's request handling.
    ContentFolder& bundle = context.webBundle;
    auto gzipped = std::make_shared<GzipCache>();
    http.Get("/", [&bundle, gzipped](const httplib::Request& request, httplib::Response& response) {
        Serve("index.html", bundle, *gzipped, request, response);
    });
    // A file of the bundle or of its one folder level ("fonts/…").
    http.Get(R"(/([A-Za-z0-9_.-]+(?:/[A-Za-z0-9_.-]+)?))",
             [&bundle, gzipped](const httplib::Request& request, httplib::Response& response) {
                 // Group 1 leaves out the leading slash: /fonts/a.ttf reads fonts/a.ttf.
                 Serve(request.matches[1].str(), bundle, *gzipped, request, response);
             });
}

}  // namespace server
