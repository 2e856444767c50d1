#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// PNG, JPEG, BMP, GIF (first frame) and the like from their bytes, as an
// RGBA texture; nothing when they are not an image this can read, or one
// wider or taller than mostPixelsAcross (told by its header, before any
// pixel memory is taken).
std::shared_ptr<Texture> DecodeImage(std::string_view bytes, int mostPixelsAcross = 8192);

}  // namespace engine
