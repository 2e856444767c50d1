/*
 * Translates window coordinates and state changes into engine calls. SetSurface stores the sizes
 * that later pointer calls scale by, so it has to run before them and after each resize. The mouse
 * is pointer 0 and fingers take numbers from 1 up, while pause and focus calls reach the engine
 * only when the resulting state changes.
 */
#include "engine/window/window_event_router.h"

#include <algorithm>

#include "engine/input/pointer_input.h"
#include "engine/loop/engine.h"
#include "engine/render/screen.h"

namespace engine {

void WindowEventRouter::SetSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1, since WindowToPixels divides by the window size and a window may report zero.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
    Screen::SetSize(drawableWidth_, drawableHeight_);
}

// Scales, then flips y. With a 540x960 window and a 1080x1920 drawable, (100, 200) becomes (200,
// 1520).
Vec2 WindowEventRouter::WindowToPixels(Vec2 p) const {
    float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    return {p.x * sx, static_cast<float>(drawableHeight_) - p.y * sy};
}

void WindowEventRouter::MouseButton(bool down, Vec2 windowPoint) {
    // A repeated state sends nothing, so pointer 0 strictly alternates Down and Up.
    if (down == mouseDown_) return;
    mouseDown_ = down;
    PointerInput::Push({down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0, WindowToPixels(windowPoint)});
}

void WindowEventRouter::MouseMove(Vec2 windowPoint) {
    // Only presses matter to the UI; hovering sends nothing.
    if (mouseDown_) PointerInput::Push({PointerEvent::Kind::Move, 0, WindowToPixels(windowPoint)});
}

// Lowest number no finger holds: with 1 and 3 taken it returns 2. The loop ends because the map is
// finite.
int WindowEventRouter::FreeFingerSlot() const {
    for (int slot = 1;; ++slot) {
        bool used = std::any_of(fingerSlots_.begin(), fingerSlots_.end(),
                                [slot](const auto& entry) { return entry.second == slot; });
        if (!used) return slot;
    }
}

void WindowEventRouter::Finger(FingerPhase phase, std::int64_t fingerId, Vec2 p) {
    Vec2 pixels{p.x * static_cast<float>(drawableWidth_), (1.0f - p.y) * static_cast<float>(drawableHeight_)};
    auto it = fingerSlots_.find(fingerId);
    if (phase == FingerPhase::Down) {
        // Platform finger ids can be large or reused; pointer ids stay small.
        int slot = it != fingerSlots_.end() ? it->second : FreeFingerSlot();
        fingerSlots_[fingerId] = slot;
        PointerInput::Push({PointerEvent::Kind::Down, slot, pixels});
        return;
    }
    if (it == fingerSlots_.end()) return;  // a finger that went down before we started
    if (phase == FingerPhase::Move) {
        PointerInput::Push({PointerEvent::Kind::Move, it->second, pixels});
    } else {
        // Push first: erase invalidates the iterator that holds the slot.
        PointerInput::Push({PointerEvent::Kind::Up, it->second, pixels});
        fingerSlots_.erase(it);
    }
}

// Minimised and then backgrounded pauses once; restoring the window alone leaves the app paused.
void WindowEventRouter::UpdatePause(Engine& engine) {
    bool paused = inBackground_ || minimised_;
    if (paused == paused_) return;
    paused_ = paused;
    engine.SetAppPaused(paused);
}

void WindowEventRouter::Background(Engine& engine, bool inBackground) {
    inBackground_ = inBackground;
    UpdatePause(engine);
}

void WindowEventRouter::Minimised(Engine& engine, bool minimised) {
    minimised_ = minimised;
    UpdatePause(engine);
}

void WindowEventRouter::Focus(Engine& engine, bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    engine.SetAppFocused(focused);
}

}  // namespace engine
