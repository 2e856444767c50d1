#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;

struct WindowOptions {
    std::string title = "Pair Match";
    int width = 540;  // window size in screen points; portrait by default
    int height = 960;
    bool resizable = true;
    bool highDpi = true;
    // The GL context asked for: 3.3 core on desktops, 3.0 ES where only that exists.
    int glMajor = 3;
    int glMinor = 3;
    bool gles = false;
    // Frames per second Present() sleeps to; 0 turns the cap off (runs that
    // advance frames with a fixed length, such as tests and bots).
    int frameCap = 60;
    // Overrides SDL's choice of video driver ("offscreen" for headless runs);
    // empty keeps the environment's.
    std::string videoDriver;
};

// A window with a GL context current on the calling thread. The interface
// stays free of any platform library so that other backends can sit behind it.
class Window {
public:
    virtual ~Window() = default;

    // Feeds pointer input, resizes, quit and app pause/focus to the engine.
    virtual void PumpEvents(Engine& engine) = 0;
    // Shows the frame, then sleeps to the frame cap.
    virtual void Present() = 0;

    // The drawable surface in pixels (larger than the window on high-DPI screens).
    virtual int DrawableWidth() const = 0;
    virtual int DrawableHeight() const = 0;
    virtual bool IsGles() const = 0;
    // A GL function of the window's context, or null.
    virtual void* GetProcAddress(const char* name) const = 0;

    virtual void SetFrameCap(int framesPerSecond) = 0;
    virtual int FrameCap() const = 0;
};

struct WindowOpenResult {
    std::unique_ptr<Window> window;  // null on failure
    std::string error;               // why, when window is null
};

class WindowSystem {
public:
    // Opens the window and its GL context and sets engine::Screen to the
    // drawable size. Fails with a message, never aborts, so the caller can fall
    // back to the GL-free headless mode. One window at a time.
    static WindowOpenResult Open(const WindowOptions& options);
};

}  // namespace engine
