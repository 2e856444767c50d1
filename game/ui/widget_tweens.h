/*
 * Builds tweens that move one widget value to a target by giving the tween library a getter and a
 * setter for it. Both lambdas hold the widget by reference, so they may only run while it exists.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace game {

// Tweens of widget values the tween library leaves to the UI.
inline engine::Tween DoFade(engine::Graphic& g, float alpha, float duration) {
    // Writes alpha alone, so red, green and blue may change meanwhile.
    return engine::Tweens::To<float>(
        g, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, alpha, duration);
}

inline engine::Tween DoFade(engine::CanvasGroup& group, float alpha, float duration) {
    return engine::Tweens::To<float>(
        group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, duration);
}

inline engine::Tween DoColor(engine::Graphic& g, engine::Color color, float duration) {
    // Writes the whole colour, alpha included, so a DoFade running on the same graphic competes
    // for alpha.
    return engine::Tweens::To<engine::Color>(
        g, [&g] { return g.color; }, [&g](engine::Color c) { g.color = c; }, color, duration);
}

inline engine::Tween DoFillAmount(engine::Image& image, float amount, float duration) {
    return engine::Tweens::To<float>(
        image, [&image] { return image.fillAmount; }, [&image](float f) { image.fillAmount = f; }, amount,
        duration);
}

}  // namespace game
