// The SDL2 backend of Window: desktop builds and the offscreen driver used
// by headless runs (Mesa's software GL through EGL).
#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/input/key_input.h"
#include "engine/input/text_input.h"
#include "engine/log/log.h"
#include "engine/loop/engine.h"
#include "engine/time/clock.h"
#include "engine/window/frame_rate_cap.h"
#include "engine/window/window.h"
#include "engine/window/window_event_router.h"

namespace engine {

namespace {

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Owns the SDL window, its GL context and one hold on SDL's video subsystem. Events polled from
// SDL go to the router, to KeyInput or TextInput, or straight to the engine as a quit request. The
// constructor takes over handles that Open has already checked for null.
class SdlWindow final : public Window {
public:
    SdlWindow(SDL_Window* window, SDL_GLContext context, bool gles, int frameCap)
        : window_(window), context_(context), gles_(gles), cap_(clock_, SleepSeconds, frameCap) {
        UpdateSurface();
        SDL_StopTextInput();  // on until a field asks for it, SDL's default
    }

    ~SdlWindow() override {
        // The reverse of the order in Open: the context goes before its window, and the quit comes
        // last to balance SDL_InitSubSystem.
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void PumpEvents(Engine& engine) override {
        // Text is taken only while a field is being edited.
        if (TextInput::Wanted() != takingText_) {
            // Keeps the last state passed to SDL, so that start and stop are called only on a
            // change. A wish raised after this point takes effect at the next pump.
            takingText_ = TextInput::Wanted();
            if (takingText_)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(engine, e);
    }

    void Present() override {
        SDL_GL_SwapWindow(window_);
        // Waits after the swap, so the sleep does not delay the finished frame. At a cap of 60 the
        // period is about 16.7 ms: reaching this point 10 ms into it sleeps about 6.7 ms, and
        // reaching it late sleeps not at all.
        cap_.Wait();
    }

    int DrawableWidth() const override { return drawableWidth_; }
    int DrawableHeight() const override { return drawableHeight_; }
    bool IsGles() const override { return gles_; }
    void* GetProcAddress(const char* name) const override { return SDL_GL_GetProcAddress(name); }
    void SetFrameCap(int framesPerSecond) override { cap_.SetFramesPerSecond(framesPerSecond); }
    int FrameCap() const override { return cap_.FramesPerSecond(); }

private:
    // Reads both sizes together because the router needs their ratio: mouse events come in window
    // points, while the engine works in drawable pixels. On a high-DPI screen a 540 by 960 window
    // may have a 1080 by 1920 surface, two pixels per point.
    void UpdateSurface() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
        router_.SetSurface(w, h, drawableWidth_, drawableHeight_);
    }

    // Maps keycodes, which follow the keyboard layout, not physical key positions. An unlisted key
    // still counts as a press, reported as Key::Other.
    static Key KeyOf(SDL_Keycode code) {
        switch (code) {
        case SDLK_r: return Key::R;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
        case SDLK_SPACE: return Key::Space;
        default: return Key::Other;
        }
    }

    void Handle(Engine& engine, const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            engine.RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            router_.Background(engine, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            router_.Background(engine, false);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(engine, e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events carry them.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                router_.MouseButton(e.type == SDL_MOUSEBUTTONDOWN,
                                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                router_.MouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_KEYDOWN:
            // Typed characters arrive separately as SDL_TEXTINPUT, so only the editing keys are
            // picked out here. Repeats are let through, unlike below, so holding backspace keeps
            // erasing.
            if (takingText_) {
                const SDL_Keycode key = e.key.keysym.sym;
                if (key == SDLK_BACKSPACE) TextInput::Push({TextEdit::Kind::EraseBack, {}});
                if (key == SDLK_RETURN || key == SDLK_KP_ENTER) TextInput::Push({TextEdit::Kind::Submit, {}});
                break;  // typing is no shortcut
            }
            // A held key sends repeated key-down events; only the first becomes a press.
            if (!e.key.repeat) KeyInput::Push(KeyOf(e.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            // The event carries UTF-8 text that may hold several characters or a multi-byte one;
            // InputField splits it.
            if (takingText_) TextInput::Push({TextEdit::Kind::Insert, e.text.text});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto phase = e.type == SDL_FINGERDOWN   ? WindowEventRouter::FingerPhase::Down
                         : e.type == SDL_FINGERUP   ? WindowEventRouter::FingerPhase::Up
                                                    : WindowEventRouter::FingerPhase::Move;
            // SDL gives finger positions already normalised to the window, so they go on without
            // the point-to-pixel scaling mouse positions need.
            router_.Finger(phase, static_cast<std::int64_t>(e.tfinger.fingerId), {e.tfinger.x, e.tfinger.y});
            break;
        }
        default:
            break;
        }
    }

    void HandleWindowEvent(Engine& engine, const SDL_WindowEvent& w) {
        switch (w.event) {
        // SDL sends this for a size change made by the program as well as by the user, so handling
        // it alone covers both.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSurface();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            router_.Minimised(engine, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so this too must clear the minimised state
        // or the app could stay paused.
        case SDL_WINDOWEVENT_MAXIMIZED:
            router_.Minimised(engine, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            router_.Focus(engine, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            router_.Focus(engine, false);
            break;
        default:
            break;
        }
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    // The profile Open was asked for, not one read back from the context.
    bool gles_;
    bool takingText_ = false;
    // Must stay declared before cap_, which is constructed with a reference to it; members are
    // initialised in declaration order.
    SystemClock clock_;
    FrameRateCap cap_;
    WindowEventRouter router_;
    // Cached by UpdateSurface, so the getters report the size as of the last size event handled.
    int drawableWidth_ = 0, drawableHeight_ = 0;
};

// Call this before any cleanup: SDL keeps a single last error per thread, and a later SDL call may
// replace it.
WindowOpenResult Fail(std::string what) {
    what += ": ";
    what += SDL_GetError();
    Log::Error(what);
    return {nullptr, std::move(what)};
}

}  // namespace

// Each failure undoes the steps already taken, in reverse, and returns a null window with SDL's
// reason attached.
WindowOpenResult WindowSystem::Open(const WindowOptions& options) {
    // The option beats the environment, and lasts only for this start.
    if (!options.videoDriver.empty())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str(), SDL_HINT_OVERRIDE);
    int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!options.videoDriver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) return Fail("cannot start the video system");

    // Clears attributes left from an earlier Open. The new ones must be set before
    // SDL_CreateWindow, since the window's pixel format is chosen from them.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, options.glMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.glMinor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        WindowOpenResult r = Fail("cannot open the window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return r;
    }
    // SDL also makes the new context current on this thread, which the swap interval call below
    // depends on.
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        WindowOpenResult r = Fail("cannot create an OpenGL " + std::to_string(options.glMajor) + "." +
                                  std::to_string(options.glMinor) + (options.gles ? " ES" : " core") +
                                  " context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return r;
    }
    // Vsync off: the frame cap paces frames, and headless runs must not wait on a display.
    SDL_GL_SetSwapInterval(0);
    // From here the SdlWindow owns both handles, and its destructor does the cleanup the failure
    // paths do by hand.
    return {std::make_unique<SdlWindow>(window, context, options.gles, options.frameCap), {}};
}

}  // namespace engine
