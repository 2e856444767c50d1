#pragma once

#include "engine/ads/ad_types.h"
#include "engine/math/rect.h"

namespace engine {

// Banner and medium-rectangle sizes in units of a 1920-high screen, scaled
// with the screen's height as the game's canvases are: a banner is 150 high
// (960 across at most), a medium rectangle 900 × 750.
inline constexpr float kAdReferenceHeight = 1920;
inline constexpr float kBannerHeightUnits = 150;
inline constexpr float kBannerWidthUnits = 960;
inline constexpr float kMrecWidthUnits = 900;
inline constexpr float kMrecHeightUnits = 750;

// Where a view of that format stands on the current screen, in pixels from
// the lower left, always inside the safe area: at the bottom centre, or
// centred. A layout that must stay clear of the banner keeps out of it.
Rect AdViewScreenRect(AdFormat format, AdViewPosition position);

}  // namespace engine
