/*
 * Turns an ad view's size in 1920-high units into pixels and places it in the safe area.
 */
#include "engine/ads/ad_view_rect.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace engine {

Rect AdViewScreenRect(AdFormat format, AdViewPosition position) {
    const Rect safe = Screen::SafeArea();
    const float scale = static_cast<float>(Screen::Height()) / kAdReferenceHeight;
    const bool banner = format == AdFormat::Banner;
    float width = (banner ? kBannerWidthUnits : kMrecWidthUnits) * scale;
    float height = (banner ? kBannerHeightUnits : kMrecHeightUnits) * scale;
    if (width > safe.width) {
        // A banner keeps its height and gives up width; a rectangle shrinks whole.
        if (!banner) height *= safe.width / width;
        // Set after the height, which needs the uncut width: on a 1080 × 2400 screen a rectangle
        // of 1125 × 937.5 becomes 1080 × 900.
        width = safe.width;
    }
    height = std::min(height, safe.height);
    const float x = safe.x + (safe.width - width) * 0.5f;
    const float y = position == AdViewPosition::BottomCenter ? safe.y : safe.y + (safe.height - height) * 0.5f;
    return Rect{x, y, width, height};
}

}  // namespace engine
