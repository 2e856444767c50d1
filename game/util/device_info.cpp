#include "game/util/device_info.h"

#include <sys/utsname.h>

namespace game {

std::string DeviceModel() {
    // Desktop builds report the machine type; phones will report their model.
    utsname info{};
    if (uname(&info) != 0) return "unknown";
    return std::string(info.sysname) + " " + info.machine;
}

}  // namespace game
