/*
 * Simulates how a colour looks to a dichromat by decoding it to linear light, mixing the channels
 * with the matrix for that eye and encoding the result again.
 */
#include "game/content/look_alike/color_vision.h"

#include "game/content/look_alike/color_difference.h"

namespace game::content {

namespace {

using Matrix = double[3][3];

// Rows of both matrices sum to 1 within rounding, so greys stay grey.
constexpr Matrix kDeuteranopia = {{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kProtanopia = {{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}};

}  // namespace

const char* VisionName(Vision v) {
    switch (v) {
        case Vision::Deuteranopia: return "deuteranopia";
        case Vision::Protanopia: return "protanopia";
        case Vision::Normal: break;
    }
    return "normal";
}

engine::Color SeenAs(engine::Color c, Vision v) {
    // Returned untouched, so normal sight is spared the clamping and rounding of the round trip.
    if (v == Vision::Normal) return c;
    const Matrix& m = v == Vision::Deuteranopia ? kDeuteranopia : kProtanopia;
    double in[3] = {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b)};
    float out[3];
    // Mixing can leave [0, 1]: full green gives a protanope's red 1.052583 and blue -0.048116,
    // which LinearToSrgb clamps to 1 and 0.
    for (int row = 0; row < 3; ++row)
        out[row] = static_cast<float>(LinearToSrgb(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]));
    return {out[0], out[1], out[2], c.a};
}

}  // namespace game::content
