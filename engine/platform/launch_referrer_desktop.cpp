/*
 * Gives an empty text, whatever the desktop was started with.
 */
#include "engine/platform/launch_referrer.h"

namespace engine {

std::string LaunchReferrer() { return {}; }

}  // namespace engine
