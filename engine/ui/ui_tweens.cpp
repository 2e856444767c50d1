/*
 * Animates one value of a widget at a time: every method gives Tweens::To a getter, a setter, a
 * target and a duration. The widget goes in as the tween's owner, and both lambdas also hold it by
 * reference, so the owner argument and the captured object must stay the same one.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"

namespace engine {

Tween UiTweens::Fade(CanvasGroup& g, float alpha, float duration) {
    return Tweens::To<float>(g, [&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, alpha, duration);
}

Tween UiTweens::Fade(Graphic& g, float alpha, float duration) {
    return Tweens::To<float>(g, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, alpha, duration);
}

// Writes all four channels, alpha included, so beside a Fade on the same graphic both tweens set
// color.a.
Tween UiTweens::ColorTo(Graphic& g, Color to, float duration) {
    return Tweens::To<Color>(g, [&g] { return g.color; }, [&g](Color c) { g.color = c; }, to, duration);
}

Tween UiTweens::FillAmount(Image& image, float to, float duration) {
    return Tweens::To<float>(
        image, [&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; }, to, duration);
}

Tween UiTweens::EffectColorTo(Shadow& e, Color to, float duration) {
    return Tweens::To<Color>(e, [&e] { return e.effectColor; }, [&e](Color c) { e.effectColor = c; }, to, duration);
}

Tween UiTweens::FadeEffect(Shadow& e, float alpha, float duration) {
    return Tweens::To<float>(
        e, [&e] { return e.effectColor.a; }, [&e](float a) { e.effectColor.a = a; }, alpha, duration);
}

}  // namespace engine
