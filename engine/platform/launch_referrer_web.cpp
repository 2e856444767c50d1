/*
 * Reads the page address's query through JavaScript, without its question mark and still
 * percent-encoded.
 */
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/launch_referrer.h"

namespace engine {
namespace {

EM_JS(char*, pm_page_query, (), { return stringToNewUTF8(location.search.replace(/^[?]/, "")); });

}  // namespace

std::string LaunchReferrer() {
    // stringToNewUTF8 allocates with malloc, so the buffer must go back through free.
    const std::unique_ptr<char, decltype(&std::free)> query(pm_page_query(), &std::free);
    return query ? query.get() : "";
}

}  // namespace engine
