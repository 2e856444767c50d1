/*
 * Drives the event system with queued pointer input and checks which objects hear about it, and in
 * what order. Tests place images by canvas points, push Down, MoveTo and Up into the shared
 * PointerInput queue, and then run a frame, because nothing is delivered before that. Recorders on
 * the images write to one log, so its sequence shows the order across objects. Points are
 * converted to screen pixels on the way in, at half scale, which matters wherever a distance is
 * tested.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/recorder.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing_ui;

namespace {

using Log = std::vector<std::string>;

// Screen points of canvas points on the half-scale reference canvas.
Vec2 At(Vec2 canvasPoint) { return HalfScale(canvasPoint); }
// The middle of the 1080 x 1920 reference canvas.
constexpr Vec2 kCentre{540, 960};

class EventSystemTest : public UiTest {
protected:
    EventSystemTest() {
        GetScene().CreateObject("EventSystem").AddComponent<EventSystem>();
        canvas_ = &MakeCanvas("Canvas");
    }

    // MakeBox wants an offset from the parent's centre, so the canvas's centre is subtracted. This
    // only holds for parents that are themselves centred on the canvas, as the nested ones here
    // are.
    Image& MakeImage(const char* name, Transform& parent, Vec2 centre, Vec2 size) {
        return MakeBox(name, parent, centre - kCentre, size).GetObject().AddComponent<Image>();
    }
    // The log must be set before any frame delivers an event, since the recorder writes through
    // the pointer without testing it.
    PointerRecorder& Record(Image& image) {
        auto& r = image.GetObject().AddComponent<PointerRecorder>();
        r.log = &log_;
        return r;
    }
    // Positions in canvas units from the canvas's lower left.
    void Down(Vec2 p, int id = 0) { PointerInput::Push({PointerEvent::Kind::Down, id, At(p)}); }
    void MoveTo(Vec2 p, int id = 0) { PointerInput::Push({PointerEvent::Kind::Move, id, At(p)}); }
    void Up(Vec2 p, int id = 0) { PointerInput::Push({PointerEvent::Kind::Up, id, At(p)}); }
    // Press and release are queued together and delivered within one frame, with no movement
    // between them that could start a drag.
    void Tap(Vec2 p) {
        PointerInput::Tap(At(p));
        RunFrames(1);
    }

    RectTransform* canvas_;
    Log log_;
};

TEST_F(EventSystemTest, TheTopmostTargetGetsTheTap) {
    Image& below = MakeImage("Below", *canvas_, {500, 900}, {300, 300});
    Image& above = MakeImage("Above", *canvas_, {600, 900}, {300, 300});
    Record(below);
    Record(above);
    Tap({550, 900});
    EXPECT_EQ(log_, (Log{"down:Above", "up:Above", "click:Above"}));

    log_.clear();
    above.GetTransform().SetAsFirstSibling();  // later siblings are on top
    Tap({550, 900});
    EXPECT_EQ(log_, (Log{"down:Below", "up:Below", "click:Below"}));

    log_.clear();
    // Above spans x from 450 to 750 and Below from 350 to 650, so 550 lies in both and 700 in
    // Above alone.
    Tap({700, 900});  // only one of them covers this point
    EXPECT_EQ(log_, (Log{"down:Above", "up:Above", "click:Above"}));
}

TEST_F(EventSystemTest, HigherSortingCanvasesAreOnTop) {
    RectTransform& popups = MakeCanvas("Popups", 10);
    RectTransform& hud = MakeCanvas("Hud", 1);  // created later, sorted lower
    Record(MakeImage("Popup", popups, {540, 960}, {400, 400}));
    Record(MakeImage("Hud", hud, {540, 960}, {400, 400}));
    Tap({540, 960});
    EXPECT_EQ(log_, (Log{"down:Popup", "up:Popup", "click:Popup"}));
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockAndNonTargetsLetThePointerThrough) {
    Record(MakeImage("Board", *canvas_, {540, 960}, {800, 800}));
    RectTransform& tip = MakeBox("Tip", *canvas_, {0, 0}, {600, 600});
    // The flag sits on the parent but has to take effect for TipBody, which has a recorder and
    // would otherwise show up in the log.
    tip.GetObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Record(MakeImage("TipBody", tip, {540, 960}, {400, 400}));
    Image& glass = MakeImage("Glass", *canvas_, {540, 960}, {400, 400});
    glass.raycastTarget = false;
    Record(glass);
    Tap({540, 960});
    EXPECT_EQ(log_, (Log{"down:Board", "up:Board", "click:Board"}));
}

TEST_F(EventSystemTest, ButtonsRunTheirClickListOnlyWhenInteractable) {
    // This recorder is here to catch taps that leak through the button; none of the three taps may
    // reach it.
    Record(MakeImage("Behind", *canvas_, {540, 960}, {800, 800}));
    Image& face = MakeImage("Play", *canvas_, {540, 960}, {300, 120});
    Button& button = face.GetObject().AddComponent<Button>();
    button.onClick.push_back([&] { log_.push_back("first"); });
    button.onClick.push_back([&] { log_.push_back("second"); });
    Tap({540, 960});
    EXPECT_EQ(log_, (Log{"first", "second"}));

    log_.clear();
    button.interactable = false;
    Tap({540, 960});
    EXPECT_TRUE(log_.empty()) << "a disabled button still covers what is behind it";

    button.interactable = true;
    // The button's own flag is true again, so it is the group alone that turns the click off here.
    face.GetObject().AddComponent<CanvasGroup>().interactable = false;
    Tap({540, 960});
    EXPECT_TRUE(log_.empty());
}

TEST_F(EventSystemTest, DragBeginsTenPixelsFromThePress) {
    PointerRecorder& r = Record(MakeImage("Picture", *canvas_, {540, 960}, {1000, 1000}));
    Down({540, 960});
    MoveTo({540 + 18, 960});  // 9 screen pixels
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"down:Picture"}));
    // The threshold is inclusive and in screen pixels: 20 units are 10 pixels. The move that
    // reaches it sends both the begin and the first drag.
    MoveTo({540 + 20, 960});  // 10
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"down:Picture", "begin:Picture", "drag:Picture"}));
    const PointerEventData& drag = r.events.back();
    EXPECT_EQ(drag.position, At({560, 960}));
    EXPECT_EQ(drag.pressPosition, At({540, 960}));
    // The delta runs from the last move, not from the press: 280 - 279 = 1 pixel.
    EXPECT_EQ(drag.delta, (Vec2{1, 0}));
    EXPECT_TRUE(drag.dragging);
}

TEST_F(EventSystemTest, ReleaseAfterADragOnTheSameTargetClicksBeforeEndingTheDrag) {
    PointerRecorder& r = Record(MakeImage("Picture", *canvas_, {540, 960}, {1000, 1000}));
    Down({300, 900});
    MoveTo({400, 900});
    RunFrames(1);
    MoveTo({500, 950});
    Up({500, 950});
    RunFrames(1);
    // The first move covers 50 pixels, so the drag begins in the first frame. The second frame
    // adds a drag, then up, click and end, which makes the click entry 5 of the recorder's events.
    EXPECT_EQ(log_, (Log{"down:Picture", "begin:Picture", "drag:Picture", "drag:Picture", "up:Picture",
                         "click:Picture", "end:Picture"}));
    EXPECT_EQ(r.events[5].position, At({500, 950}));  // the click is where the finger lifted
    EXPECT_EQ(r.events[5].pressPosition, At({300, 900}));
}

TEST_F(EventSystemTest, ReleaseOverAnotherTargetEndsTheDragWithoutAClick) {
    Record(MakeImage("From", *canvas_, {300, 960}, {300, 300}));
    Record(MakeImage("To", *canvas_, {800, 960}, {300, 300}));
    Down({300, 960});
    MoveTo({800, 960});
    Up({800, 960});
    RunFrames(1);
    // The release goes to From, which took the press, although the pointer is over To by then. To
    // hears nothing at all.
    EXPECT_EQ(log_, (Log{"down:From", "begin:From", "drag:From", "up:From", "end:From"}));

    log_.clear();
    Down({300, 960});
    // No move is queued this time. The release itself is far beyond ten pixels from the press, so
    // it starts the drag and sends one drag event before the up.
    Up({540, 1700});  // nothing there
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"down:From", "begin:From", "drag:From", "up:From", "end:From"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    Image& card = MakeImage("Card", *canvas_, {540, 960}, {600, 600});
    Record(card);
    RectTransform& inner = MakeBox("Inner", card.GetTransform(), {0, 0}, {300, 300});
    MakeImage("Icon", inner, {540, 960}, {200, 200});  // the raycast target, no handlers
    Tap({540, 960});
    // The log names Card because the handler that runs is Card's own, not the icon that was hit.
    EXPECT_EQ(log_, (Log{"down:Card", "up:Card", "click:Card"}));
}

TEST_F(EventSystemTest, ButtonShowsThePressedLookWhileHeld) {
    Image& face = MakeImage("Play", *canvas_, {540, 960}, {300, 120});
    Button& button = face.GetObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    Down({540, 960});
    // The pressed look can only be seen after a frame, since the queued press has no effect until
    // then.
    RunFrames(1);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(face.Tint(), button.pressedColor);
    EXPECT_FLOAT_EQ(face.GetTransform().LocalScale().x, button.pressedScale);
    Up({540, 960});
    RunFrames(1);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(face.Tint(), button.normalColor);
    EXPECT_FLOAT_EQ(face.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    // The new tint is checked only after another frame has run.
    RunFrames(1);
    EXPECT_EQ(face.Tint(), button.disabledColor);
}

TEST_F(EventSystemTest, DraggingAwayFromAButtonInsideADragAreaCancelsItsClick) {
    Image& list = MakeImage("List", *canvas_, {540, 960}, {1000, 1400});
    Record(list);
    Image& face = MakeImage("Item", list.GetTransform(), {540, 960}, {300, 120});
    Button& button = face.GetObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    Down({540, 960});
    // This is 70 pixels from the press. The button does not take drags, so the drag goes to List
    // above it, and the button loses its press.
    MoveTo({540, 1100});
    RunFrames(1);
    EXPECT_FALSE(button.IsPressed()) << "the drag took the pointer";
    MoveTo({540, 960});
    Up({540, 960});
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    // There is no down or up for List, because the button handled the press. Coming back over the
    // button before the release does not restore the click.
    EXPECT_EQ(log_, (Log{"begin:List", "drag:List", "drag:List", "end:List"}));
}

TEST_F(EventSystemTest, PointersAreDrainedOncePerFrameAndTrackedApart) {
    Record(MakeImage("Left", *canvas_, {300, 960}, {300, 300}));
    Record(MakeImage("Right", *canvas_, {800, 960}, {300, 300}));
    Down({300, 960}, 1);
    Down({800, 960}, 2);
    EXPECT_TRUE(log_.empty());
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"down:Left", "down:Right"}));
    Up({800, 960}, 2);
    // A cancelled pointer sends up but no click, even though it ends inside Left. Pointer 2 gets
    // its full click in the same frame, so the two presses are kept separately.
    PointerInput::Push({PointerEvent::Kind::Cancel, 1, At({300, 960})});
    RunFrames(1);
    EXPECT_EQ(log_, (Log{"down:Left", "down:Right", "up:Right", "click:Right", "up:Left"}));
}

}  // namespace
