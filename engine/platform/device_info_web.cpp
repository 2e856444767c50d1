// Device facts in the browser: the platform name the engine gives every web
// build, and the phone's model as far as the browser tells it.
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/device_info.h"

namespace engine {
namespace {

// Android browsers name the model in the user agent ("...; Pixel 7) ..." or
// "...; SM-G991B Build/..."); Apple's say only iPhone or iPad; elsewhere the
// browser's platform ("Linux x86_64"), as a browser on a desktop. No
// backslash in the pattern: EM_JS code loses them, which once turned an
// escaped parenthesis into an unmatched one that threw.
EM_JS(char*, pm_device_model, (), {
    var agent = navigator.userAgent || "";
    var model = "";
    var android = new RegExp("Android[^;]*; *([^;)]+?)(?: +Build/[^;)]*)?[)]").exec(agent);
    if (android && android[1] !== "K") model = android[1].trim();
    else if (agent.indexOf("iPhone") >= 0) model = "iPhone";
    else if (agent.indexOf("iPad") >= 0) model = "iPad";
    else model = "Browser on " + (navigator.platform || "an unknown system");
    return stringToNewUTF8(model);
});

}  // namespace

std::string OperatingSystemName() { return "Emscripten"; }

std::string DeviceModel() {
    const std::unique_ptr<char, decltype(&std::free)> model(pm_device_model(), &std::free);
    return model ? model.get() : "Browser";
}

}  // namespace engine
