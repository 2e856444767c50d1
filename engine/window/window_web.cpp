// The browser backend of Window: a WebGL2 context on the page's canvas, the
// canvas kept at the viewport's size in device pixels, touch and mouse from
// the page's events, the safe-area insets of notched phones, and the page
// being hidden or left as the app going to the background.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/key_input.h"
#include "engine/input/text_input.h"
#include "engine/log/log.h"
#include "engine/loop/engine.h"
#include "engine/render/screen.h"
#include "engine/window/window.h"
#include "engine/window/window_event_router.h"

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";
// Browsers follow a tap with mouse events of their own unless told not to;
// mouse events this soon after a touch are those and are dropped.
constexpr double kTouchMouseMilliseconds = 1000;

// The page's CSS safe-area insets (top, right, bottom, left) in CSS pixels,
// read from a hidden element padded by them.
EM_JS(void, pm_read_safe_area_insets, (float* out), {
    var probe = document.getElementById("pm-safe-area-probe");
    if (!probe) {
        probe = document.createElement("div");
        probe.id = "pm-safe-area-probe";
        probe.style.cssText = "position:fixed;top:0;left:0;width:0;height:0;visibility:hidden;pointer-events:none;" +
            "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
        document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var sides = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft];
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = parseFloat(sides[i]) || 0;
});

// While a field is edited the page keeps a hidden text box focused, so a
// phone opens its keyboard. Every kind of typing, a desktop's keys as much as
// a phone's predictive words and composed characters, arrives as the box's
// input events; its value is compared with the last one seen and the change
// goes to the game as erasing back to where they part and typing the rest.
// Enter ends the edit, and so does the box losing focus inside the page (a
// phone's "done"); the window losing focus does not, as on the desktop.
EM_JS(void, pm_text_box_create, (), {
    var box = document.createElement("input");
    box.id = "pm-text-input";
    box.type = "text";
    box.autocomplete = "off";
    box.spellcheck = false;
    box.setAttribute("autocapitalize", "off");
    box.setAttribute("autocorrect", "off");
    box.setAttribute("enterkeyhint", "done");
    box.setAttribute("aria-hidden", "true");
    box.tabIndex = -1;
    // Off-screen rather than hidden: a browser gives no focus, and a phone no
    // keyboard, to what is not displayed. 16px keeps phones from zooming in.
    box.style.cssText = "position:fixed;left:-10000px;top:0;width:1px;height:1px;opacity:0;" +
        "font-size:16px;border:0;padding:0;pointer-events:none";
    var seen = "";
    function send() {
        var now = box.value;
        if (now === seen) return;
        var was = Array.from(seen), is = Array.from(now);
        var same = 0;
        while (same < was.length && same < is.length && was[same] === is[same]) ++same;
        if (was.length > same) _pm_window_text_erase_back(was.length - same);
        for (var i = same; i < is.length; ++i) _pm_window_text_insert(is[i].codePointAt(0));
        seen = now;
    }
    box.addEventListener("input", send);
    box.addEventListener("compositionend", send);
    box.addEventListener("keydown", function(event) {
        if (event.isComposing || event.keyCode === 229) return;  // the keyboard's own, for its composition
        if (event.key === "Enter") {
            event.preventDefault();
            send();
            _pm_window_text_submit();
        } else if (event.key === "Backspace" && box.value === "") {
            // Nothing in the box to erase, so no input event: the field's own text.
            event.preventDefault();
            _pm_window_text_erase_back(1);
        }
    });
    box.addEventListener("blur", function() {
        // Focus stays on the box while the whole window is away.
        setTimeout(function() {
            if (document.activeElement !== box && box.dataset.editing === "1") _pm_window_text_submit();
        }, 0);
    });
    box.pmReset = function() { box.value = ""; seen = ""; };
    document.body.appendChild(box);
});

EM_JS(void, pm_text_box_edit, (bool editing), {
    var box = document.getElementById("pm-text-input");
    if (!box) return;
    box.dataset.editing = editing ? "1" : "0";
    if (editing) {
        if (document.activeElement !== box) {
            box.pmReset();
            box.focus({preventScroll: true});
        }
    } else {
        box.blur();
        box.pmReset();
    }
});

// pagehide has no html5 callback of its own: it calls back into the window.
EM_JS(void, pm_listen_for_page_hide, (), {
    window.addEventListener("pagehide", function() { _pm_window_page_hidden(); });
});

class WebWindow;
WebWindow* g_window = nullptr;

class WebWindow final : public Window {
public:
    WebWindow(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, int frameCap) : context_(context), frameCap_(frameCap) {
        g_window = this;
        UpdateSurface();
        emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &WebWindow::OnTouch);
        emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &WebWindow::OnTouch);
        emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &WebWindow::OnTouch);
        emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &WebWindow::OnTouch);
        emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &WebWindow::OnMouse);
        emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, &WebWindow::OnMouse);
        emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, &WebWindow::OnMouse);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebWindow::OnKey);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebWindow::OnResize);
        emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebWindow::OnVisibility);
        emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebWindow::OnFocus);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebWindow::OnFocus);
        pm_listen_for_page_hide();
        pm_text_box_create();
    }

    ~WebWindow() override {
        emscripten_html5_remove_all_event_listeners();
        emscripten_webgl_make_context_current(0);
        emscripten_webgl_destroy_context(context_);
        g_window = nullptr;
    }

    void PumpEvents(Engine& engine) override {
        engine_ = &engine;
        SyncTextBox();
        if (resized_) {
            resized_ = false;
            UpdateSurface();
        }
    }

    // The browser shows the frame when the page's animation callback returns.
    void Present() override {}

    int DrawableWidth() const override { return drawableWidth_; }
    int DrawableHeight() const override { return drawableHeight_; }
    bool IsGles() const override { return true; }
    void* GetProcAddress(const char* name) const override { return emscripten_webgl_get_proc_address(name); }
    void SetFrameCap(int framesPerSecond) override { frameCap_ = framesPerSecond; }
    int FrameCap() const override { return frameCap_; }

    // The page is going away (or into the back-forward cache): the app is
    // paused now, while it still runs, so the game saves as it does in the background.
    void PageHidden() { Background(true); }

private:
    void UpdateSurface() {
        double cssWidth = 0, cssHeight = 0;
        emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
        const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
        cssWidth_ = std::max(1.0, cssWidth);
        cssHeight_ = std::max(1.0, cssHeight);
        drawableWidth_ = static_cast<int>(std::lround(cssWidth_ * ratio));
        drawableHeight_ = static_cast<int>(std::lround(cssHeight_ * ratio));
        emscripten_set_canvas_element_size(kCanvas, drawableWidth_, drawableHeight_);
        router_.SetSurface(static_cast<int>(std::lround(cssWidth_)), static_cast<int>(std::lround(cssHeight_)),
                           drawableWidth_, drawableHeight_);
        float insets[4] = {};  // top, right, bottom, left
        pm_read_safe_area_insets(insets);
        const auto pixels = [ratio](float css) { return static_cast<float>(std::round(css * ratio)); };
        const float left = pixels(insets[3]), bottom = pixels(insets[2]);
        Screen::SetSafeArea({left, bottom, std::max(0.0f, static_cast<float>(drawableWidth_) - left - pixels(insets[1])),
                             std::max(0.0f, static_cast<float>(drawableHeight_) - bottom - pixels(insets[0]))});
    }

    // One finger plays: the first one down, until it lifts; others are ignored.
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
        auto& window = *static_cast<WebWindow*>(self);
        window.lastTouchMs_ = event->timestamp;
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            if (!touch.isChanged) continue;
            const Vec2 point{static_cast<float>(touch.targetX / window.cssWidth_),
                             static_cast<float>(touch.targetY / window.cssHeight_)};
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
                if (window.finger_ >= 0) continue;
                window.finger_ = touch.identifier;
                window.router_.Finger(WindowEventRouter::FingerPhase::Down, touch.identifier, point);
            } else if (touch.identifier == window.finger_) {
                const bool lifted = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
                window.router_.Finger(lifted ? WindowEventRouter::FingerPhase::Up : WindowEventRouter::FingerPhase::Move,
                                      touch.identifier, point);
                if (lifted) window.finger_ = -1;
            }
        }
        // A phone opens its keyboard only for focus given during a tap; a tap
        // while a field is edited gives it again, should the first have come too late.
        if (type == EMSCRIPTEN_EVENT_TOUCHEND && TextInput::Wanted()) pm_text_box_edit(true);
        // Handled: no scrolling, zooming, selection or mouse events made from the touch.
        return EM_TRUE;
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
        auto& window = *static_cast<WebWindow*>(self);
        if (window.finger_ >= 0 || event->timestamp - window.lastTouchMs_ < kTouchMouseMilliseconds) return EM_TRUE;
        const Vec2 point{static_cast<float>(event->targetX), static_cast<float>(event->targetY)};
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            window.router_.MouseMove(point);
        } else if (event->button == 0) {
            window.router_.MouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, point);
        }
        return EM_TRUE;
    }

    static EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* self) {
        // Typing goes to the text box alone, never also as keys here: the
        // box's input events carry what no key press does (a phone's words,
        // composed characters), so they are the one path for text.
        if (TextInput::Wanted()) {
            // A key before the box has focus: it moves there, and the key with it.
            pm_text_box_edit(true);
            static_cast<WebWindow*>(self)->editing_ = true;
            return EM_FALSE;
        }
        if (event->repeat) return EM_FALSE;
        const std::string key = event->key;
        if (key == "r" || key == "R") KeyInput::Push(Key::R);
        else if (key == "Escape") KeyInput::Push(Key::Escape);
        else if (key == " ") KeyInput::Push(Key::Space);
        else return EM_FALSE;  // the page keeps the keys the game does not use
        return EM_TRUE;
    }

    // The text box has focus exactly while a field is edited.
    void SyncTextBox() {
        if (TextInput::Wanted() == editing_) return;
        editing_ = TextInput::Wanted();
        pm_text_box_edit(editing_);
    }

    static EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self) {
        static_cast<WebWindow*>(self)->resized_ = true;
        return EM_FALSE;
    }

    // Delivered at once: a hidden page gets no more frames, and a phone may
    // end a background tab at any moment after.
    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
        static_cast<WebWindow*>(self)->Background(event->hidden != EM_FALSE);
        return EM_FALSE;
    }

    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
        auto& window = *static_cast<WebWindow*>(self);
        if (window.engine_) window.router_.Focus(*window.engine_, type == EMSCRIPTEN_EVENT_FOCUS);
        return EM_FALSE;
    }

    void Background(bool hidden) {
        if (engine_) router_.Background(*engine_, hidden);
    }

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    int frameCap_;
    Engine* engine_ = nullptr;  // the one pumping events, for events that cannot wait a frame
    WindowEventRouter router_;
    double cssWidth_ = 1, cssHeight_ = 1;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    bool resized_ = false;
    bool editing_ = false;  // the text box has been given focus for a field
    long finger_ = -1;  // the touch that plays, or -1
    double lastTouchMs_ = -kTouchMouseMilliseconds;
};

}  // namespace

WindowOpenResult WindowSystem::Open(const WindowOptions& options) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.enableExtensionsByDefault = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        std::string why = "this browser cannot draw WebGL2 on the page's canvas";
        Log::Error(why);
        return {nullptr, std::move(why)};
    }
    emscripten_webgl_make_context_current(context);
    return {std::make_unique<WebWindow>(context, options.frameCap), {}};
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void pm_window_page_hidden() {
    if (engine::g_window) engine::g_window->PageHidden();
}

// The text box's edits, for the field being edited (and none after).
extern "C" EMSCRIPTEN_KEEPALIVE void pm_window_text_insert(unsigned codePoint) {
    if (!engine::TextInput::Wanted() || codePoint < 0x20 || codePoint > 0x10FFFF) return;
    std::string utf8;
    if (codePoint < 0x80) {
        utf8 += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        utf8 += static_cast<char>(0xC0 | (codePoint >> 6));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (codePoint >> 12));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (codePoint >> 18));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    engine::TextInput::Push({engine::TextEdit::Kind::Insert, std::move(utf8)});
}

extern "C" EMSCRIPTEN_KEEPALIVE void pm_window_text_erase_back(int characters) {
    if (!engine::TextInput::Wanted()) return;
    for (int i = 0; i < characters; ++i) engine::TextInput::Push({engine::TextEdit::Kind::EraseBack, {}});
}

extern "C" EMSCRIPTEN_KEEPALIVE void pm_window_text_submit() {
    if (engine::TextInput::Wanted()) engine::TextInput::Push({engine::TextEdit::Kind::Submit, {}});
}
