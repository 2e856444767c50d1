#pragma once

#include <cstdint>
#include <map>

#include "engine/math/vec.h"

namespace engine {

class Engine;

// Turns a backend's raw window events into the engine's: pointer events in
// drawable pixels from the lower left, the screen size, app pause and focus.
// Knows no platform library, so every backend shares it.
class WindowEventRouter {
public:
    // Window size in screen points and drawable size in pixels; sets Screen.
    void SetSurface(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // The primary mouse button; points in window points from the top left.
    void MouseButton(bool down, Vec2 windowPoint);
    void MouseMove(Vec2 windowPoint);

    enum class FingerPhase { Down, Move, Up };
    // A finger with the platform's id; point normalised to 0..1 from the top left.
    void Finger(FingerPhase phase, std::int64_t fingerId, Vec2 normalisedPoint);

    // Backgrounding and minimising both pause the app; it resumes when neither holds.
    void Background(Engine& engine, bool inBackground);
    void Minimised(Engine& engine, bool minimised);
    void Focus(Engine& engine, bool focused);

private:
    Vec2 WindowToPixels(Vec2 windowPoint) const;
    int FreeFingerSlot() const;
    void UpdatePause(Engine& engine);

    int windowWidth_ = 1, windowHeight_ = 1;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingerSlots_;  // platform id -> pointer id (1, 2, ...)
    bool inBackground_ = false;
    bool minimised_ = false;
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace engine
