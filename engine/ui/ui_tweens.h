#pragma once

#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Shadow;

// Tweens of UI values, on the generic Tweens::To: each ends silently when
// its widget is destroyed and is found by Tweens::Kill(widget).
class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    // The graphic's colour alpha (an image's, a text's).
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween ColorTo(Graphic& graphic, Color to, float duration);
    static Tween FillAmount(Image& image, float to, float duration);
    // A shadow's or outline's colour.
    static Tween EffectColorTo(Shadow& effect, Color to, float duration);
    static Tween FadeEffect(Shadow& effect, float alpha, float duration);
};

}  // namespace engine
