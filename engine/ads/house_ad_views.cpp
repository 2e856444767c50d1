/*
 * Builds the house ads' interstitials, rewarded videos, banners and medium rectangles as scene
 * objects under one shared canvas. The Show methods and MakeStrip return a struct of references,
 * which the caller keeps, passes to Layout as the screen changes, and whose root it gives to
 * Remove. A full-screen view comes with its words and handlers in place. A strip comes hidden and
 * blank: Fill gives it an ad, Layout its place, and the caller makes it active. Strips go first
 * among the canvas's children and full-screen ads last, which decides what covers what.
 */
#include "engine/ads/house_ad_views.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ads/ad_view_rect.h"
#include "engine/i18n/localization.h"
#include "engine/loop/engine.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

namespace {

// Above every canvas of the game (its loading screen is 20).
constexpr int kCanvasOrder = 1000;
constexpr float kCardWidth = 900;
constexpr float kCardHeight = 1360;
constexpr float kCardMargin = 40;
constexpr Color kDark{0.09f, 0.09f, 0.11f, 1};

// A term without a translation is shown as it stands, so a label is not left blank.
std::string Term(const char* term) { return Localization::Shared().Translate(term).value_or(term); }

// The cast holds because the object is created with a RectTransform as its transform.
RectTransform& NewRect(const char* name, Transform& parent) {
    return static_cast<RectTransform&>(
        Engine::Current().GetScene().CreateObjectOf<RectTransform>(name, &parent).GetTransform());
}

// One point serves as both anchors and as the pivot, so the position is the offset from that point
// of the parent to the same point of the child: anchor {1, 1} with {-30, -30} puts the top right
// corner 30 units in from the parent's. With equal anchors the size delta is the size itself.
RectTransform& Placed(const char* name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& rect = NewRect(name, parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Decoration keeps blocks false, so touches go on to what lies beneath it.
Image& Paint(RectTransform& rect, Color color, bool blocks = false) {
    auto& image = rect.GetObject().AddComponent<Image>();
    image.color = color;
    image.raycastTarget = blocks;
    return image;
}

// The text fills its parent, whose rect is therefore the text's box. Best fit may shrink it to
// half the size asked for, but not below 12: 46 can go down to 23.
Text& Label(const char* name, Transform& parent, const std::string& text, int size, Color color) {
    RectTransform& rect = NewRect(name, parent);
    rect.StretchToParent();
    auto& label = rect.GetObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    label.supportRichText = false;  // the inventory's words are shown as they are
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = std::max(12, size / 2);
    label.resizeTextMaxSize = size;
    return label;
}

// The name goes to the placed box; the text itself is a child called "Label".
Text& LabelIn(const char* name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size, const std::string& text,
              int fontSize, Color color) {
    RectTransform& rect = Placed(name, parent, anchor, position, size);
    return Label("Label", rect, text, fontSize, color);
}

SceneObject& Pressable(RectTransform& rect, Color color, std::function<void()> press) {
    Paint(rect, color, true);
    rect.GetObject().AddComponent<Button>().onClick.push_back(std::move(press));
    return rect.GetObject();
}

// The ad's picture, or its accent colour where it has none.
Image& Picture(RectTransform& rect, const HouseAd& ad) {
    Image& image = Paint(rect, ad.picture ? Color::White() : ad.accent);
    image.sprite = ad.picture;
    image.preserveAspect = true;
    return image;
}

// "Ad" in a corner, as every ad must say.
Image& Badge(Transform& parent, const HouseAd& ad, float size) {
    // Everything grows with the badge's height: 60 gives a 96 × 60 box, 12 units in from the
    // parent's top left corner, with text of 36.
    RectTransform& rect = Placed("AdBadge", parent, {0, 1}, {size * 0.2f, -size * 0.2f}, {size * 1.6f, size});
    Image& badge = Paint(rect, ad.accent);
    Label("Label", rect, Term("Ad"), static_cast<int>(size * 0.6f), kDark);
    return badge;
}

std::string ButtonWord(const HouseAd& ad) { return ad.button.empty() ? Term("Open") : ad.button; }

}  // namespace

HouseAdViews::~HouseAdViews() {
    Ref<SceneObject> canvas = canvas_ ? &canvas_->GetObject() : nullptr;
    // Remove needs the engine's scene, so at shutdown, with the engine already gone, there is
    // nothing to destroy.
    if (Engine::HasCurrent()) Remove(canvas);
}

RectTransform& HouseAdViews::Canvas() {
    // Null before the first use and again after the scene dropped the object. The safe-area rect
    // is made along with the canvas, so Safe() can use it once Canvas() has run.
    if (!canvas_) {
        SceneObject& object = Engine::Current().GetScene().CreateObjectOf<RectTransform>(HouseAdNames::kCanvas);
        object.AddComponent<engine::Canvas>().sortingOrder = kCanvasOrder;
        // 1 lets the height alone set the scale, as AdViewScreenRect does, so both work in the
        // same units.
        object.AddComponent<CanvasScaler>().matchWidthOrHeight = 1;
        canvas_ = static_cast<RectTransform*>(&object.GetTransform());
        safe_ = &NewRect("SafeArea", *canvas_);
    }
    return *canvas_;
}

RectTransform& HouseAdViews::Safe() {
    // Called for its effect: it makes safe_ where there is none yet.
    Canvas();
    const engine::Rect safe = Screen::SafeArea();
    const auto w = static_cast<float>(std::max(1, Screen::Width())), h = static_cast<float>(std::max(1, Screen::Height()));
    // Anchors are shares of the screen: a safe area from 100 to 2300 on a height of 2400 gives
    // 0.042 to 0.958. With no size delta or offset the rect is exactly that area. The minimum of 1
    // above avoids a division by zero.
    safe_->SetAnchors({safe.x / w, safe.y / h}, {safe.XMax() / w, safe.YMax() / h});
    safe_->SetSizeDelta({0, 0});
    safe_->SetAnchoredPosition({0, 0});
    return *safe_;
}

HouseFullScreenView HouseAdViews::MakeFullScreen(const char* name, const HouseAd& ad, const HouseViewHandlers& handlers,
                                                 float backdropAlpha) {
    RectTransform& safe = Safe();
    HouseFullScreenView view;
    RectTransform& root = NewRect(name, Canvas());
    root.StretchToParent();
    root.SetAsLastSibling();
    view.root = &root.GetObject();
    // Over the whole screen, so that nothing under the ad takes a touch.
    Paint(root, Color::Black().WithAlpha(backdropAlpha), true);

    // A child of the ad's root, so that it goes when the ad is removed. It copies the safe area's
    // anchors instead of hanging under it, and Layout has to copy them again when the screen
    // changes.
    RectTransform& area = NewRect("Content", root);
    area.SetAnchors(safe.AnchorMin(), safe.AnchorMax());
    area.SetSizeDelta({0, 0});
    area.SetAnchoredPosition({0, 0});
    RectTransform& card = Placed("Card", area, {0.5f, 0.5f}, {0, -20}, {kCardWidth, kCardHeight});
    view.card = &card;
    Paint(card, ad.background, true);
    Badge(card, ad, 60);
    RectTransform& picture = Placed("Picture", card, {0.5f, 1}, {0, -130}, {620, 620});
    Picture(picture, ad);
    view.picture = &picture;
    LabelIn("Title", card, {0.5f, 1}, {0, -790}, {kCardWidth - 80, 150}, ad.title, 72, ad.textColor)
        .fontStyle = Text::FontStyle::Bold;
    LabelIn("Text", card, {0.5f, 1}, {0, -950}, {kCardWidth - 100, 170}, ad.text, 46, ad.textColor);
    RectTransform& action = Placed(HouseAdNames::kAction, card, {0.5f, 0}, {0, 70}, {600, 150});
    // The buttons keep copies of the handlers, so the caller's struct may go after this call, but
    // what the handlers capture must last as long as the view.
    Pressable(action, ad.accent, handlers.action);
    Label("Label", action, ButtonWord(ad), 60, kDark).fontStyle = Text::FontStyle::Bold;

    // Under the content area and not the card, so the button keeps its full size when Layout
    // scales the card down.
    RectTransform& close = Placed(HouseAdNames::kClose, area, {1, 1}, {-30, -30}, {120, 120});
    view.close = &Pressable(close, kDark.WithAlpha(0.85f), handlers.close);
    Label("Label", close, "\u00D7", 96, Color::White());
    // Where the close button will be, the seconds until it comes.
    RectTransform& countdown = Placed(HouseAdNames::kCountdown, area, {1, 1}, {-30, -30}, {120, 120});
    Paint(countdown, kDark.WithAlpha(0.6f));
    view.countdown = &Label("Label", countdown, "", 60, Color::White());
    return view;
}

HouseFullScreenView HouseAdViews::ShowInterstitial(const HouseAd& ad, const HouseViewHandlers& handlers) {
    HouseFullScreenView view = MakeFullScreen(HouseAdNames::kInterstitial, ad, handlers, 0.85f);
    view.close->SetActive(false);  // until it may be closed
    // Fits the card now, before the view's first frame.
    Layout(view);
    return view;
}

HouseFullScreenView HouseAdViews::ShowRewarded(const HouseAd& ad, const HouseViewHandlers& handlers) {
    // The backdrop is opaque here, and the close button stays active from the start.
    HouseFullScreenView view = MakeFullScreen(HouseAdNames::kRewarded, ad, handlers, 1);
    // The countdown stands at the top left, clear of the close button.
    auto* countdown = static_cast<RectTransform*>(view.countdown->GetObject().GetTransform().Parent());
    // Anchors and pivot move together, as in Placed, so 30 and -30 are again distances from the
    // corner.
    countdown->SetAnchors({0, 1}, {0, 1});
    countdown->SetPivot({0, 1});
    countdown->SetAnchoredPosition({30, -30});
    countdown->SetSizeDelta({480, 120});
    // Best fit goes by the maximum, which would otherwise stay at 60; the minimum stays at the 30
    // Label gave it.
    view.countdown->fontSize = view.countdown->resizeTextMaxSize = 52;

    // Spans 24 to 48 units above the card's lower edge, clear of the action button, which begins
    // at 70.
    RectTransform& track = Placed("Progress", *view.card, {0.5f, 0}, {0, 24}, {kCardWidth - 80, 24});
    Paint(track, kDark.WithAlpha(0.35f));
    RectTransform& bar = NewRect("Bar", track);
    bar.StretchToParent();
    Image& fill = Paint(bar, ad.accent);
    // The bar spans the whole track and shows a share of itself, empty at first; the caller raises
    // fillAmount through view.progress.
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    view.progress = &fill;

    // Made last under the root, so it lies over the card and the close button, and its backdrop
    // keeps touches from both.
    RectTransform& confirm = NewRect(HouseAdNames::kConfirm, view.root->GetTransform());
    confirm.StretchToParent();
    Paint(confirm, Color::Black().WithAlpha(0.6f), true);
    RectTransform& box = Placed("Box", confirm, {0.5f, 0.5f}, {0, 0}, {860, 600});
    view.confirmBox = &box;
    Paint(box, Color(0.97f, 0.97f, 0.97f, 1), true);
    LabelIn("Question", box, {0.5f, 1}, {0, -60}, {780, 110}, Term("Close the video?"), 64, kDark).fontStyle =
        Text::FontStyle::Bold;
    LabelIn("Warning", box, {0.5f, 1}, {0, -190}, {780, 100}, Term("You will lose the reward."), 46, kDark);
    // The two buttons share the box's 860 units: 40 of margin and 370 of button from either side
    // leave 40 between them.
    RectTransform& keep = Placed(HouseAdNames::kKeepWatching, box, {0, 0}, {40, 50}, {370, 150});
    Pressable(keep, ad.accent, handlers.keepWatching);
    Label("Label", keep, Term("Keep watching"), 50, kDark).fontStyle = Text::FontStyle::Bold;
    RectTransform& leave = Placed(HouseAdNames::kCloseVideo, box, {1, 0}, {-40, 50}, {370, 150});
    Pressable(leave, Color(0.78f, 0.78f, 0.8f, 1), handlers.closeVideo);
    Label("Label", leave, Term("Close"), 50, kDark);
    confirm.GetObject().SetActive(false);
    view.confirm = &confirm.GetObject();
    Layout(view);
    return view;
}

HouseAdStripView HouseAdViews::MakeStrip(AdFormat format, std::function<void()> click) {
    HouseAdStripView view;
    RectTransform& root =
        NewRect(format == AdFormat::Banner ? HouseAdNames::kBanner : HouseAdNames::kMrec, Canvas());
    root.SetAsFirstSibling();  // under any full-screen ad
    view.root = &root.GetObject();
    view.background = &Paint(root, Color::White(), true);
    // The whole strip is one button: badge, picture and labels take no touches, so a press on them
    // reaches it.
    root.GetObject().AddComponent<Button>().onClick.push_back(std::move(click));
    const bool banner = format == AdFormat::Banner;
    // Stands in only to build the badge; Fill puts in the real accent colour.
    HouseAd blank;
    view.badge = &Badge(root, blank, banner ? 34 : 60);
    RectTransform& picture = NewRect("Picture", root);
    view.picture = &Paint(picture, Color::White());
    view.picture->preserveAspect = true;
    RectTransform& title = NewRect("Title", root);
    view.title = &Label("Label", title, "", banner ? 46 : 70, Color::White());
    view.title->fontStyle = Text::FontStyle::Bold;
    RectTransform& text = NewRect("Text", root);
    view.text = &Label("Label", text, "", banner ? 34 : 46, Color::White());
    if (banner) {
        // A square picture at the left, the words beside it.
        picture.SetAnchors({0, 0}, {0, 1});
        picture.SetPivot({0, 0.5f});
        // The height is the strip's less 24, so a full banner of 150 gets a picture of 126 × 126.
        picture.SetSizeDelta({kBannerHeightUnits - 24, -24});
        picture.SetAnchoredPosition({14, 0});
        // The title takes the upper half and the text the lower. Their left edge at 154 clears the
        // picture, which ends at 14 + 126 = 140.
        for (auto [rect, low, high] : {std::tuple{&title, 0.5f, 1.0f}, std::tuple{&text, 0.0f, 0.5f}}) {
            rect->SetAnchors({0, low}, {1, high});
            rect->SetOffsetMin({kBannerHeightUnits + 4, 6});
            rect->SetOffsetMax({-16, -6});
        }
        view.title->alignment = TextAnchor::MiddleLeft;
        view.text->alignment = TextAnchor::MiddleLeft;
    } else {
        // The picture has the upper 65 percent, the title the next 18 and the text the last 17. In
        // a rectangle 750 high that is 447.5 units of picture after the margin, 135 of title and
        // 127.5 of text.
        picture.SetAnchors({0.5f, 0.35f}, {0.5f, 1});
        picture.SetSizeDelta({460, -40});
        picture.SetAnchoredPosition({0, 0});
        title.SetAnchors({0, 0.17f}, {1, 0.35f});
        title.SetSizeDelta({-40, 0});
        text.SetAnchors({0, 0}, {1, 0.17f});
        text.SetSizeDelta({-40, 0});
    }
    root.GetObject().SetActive(false);
    return view;
}

void HouseAdViews::Fill(HouseAdStripView& view, const HouseAd& ad) {
    // An empty root means the strip was not made or is gone, and the other references with it.
    if (!view.root) return;
    view.background->color = ad.background;
    view.badge->color = ad.accent;
    // Sprite and colour are both set on each fill, so an ad without a picture does not keep the
    // last one's.
    view.picture->sprite = ad.picture;
    view.picture->color = ad.picture ? Color::White() : ad.accent;
    view.title->text = ad.title;
    view.title->color = ad.textColor;
    view.text->text = ad.text;
    view.text->color = ad.textColor;
}

void HouseAdViews::Layout(HouseFullScreenView& view) {
    if (!view.root || !view.card) return;
    RectTransform& safe = Safe();
    if (auto* area = static_cast<RectTransform*>(view.card->Parent())) {
        area->SetAnchors(safe.AnchorMin(), safe.AnchorMax());
        // The new anchors have to take effect before the rect is read below.
        area->SyncFromRoot();
        // Narrow screens take a narrower card; short ones a smaller one.
        const engine::Rect room = area->Rect();
        const float scale = std::min({1.0f, (room.width - 2 * kCardMargin) / kCardWidth,
                                      (room.height - 320) / kCardHeight});
        // Scaling, unlike resizing, keeps the card's inner layout in proportion. A 1080 × 2400
        // screen is 864 units wide, so with no insets the scale is (864 - 80) / 900 = 0.87. It
        // never exceeds 1.
        view.card->SetLocalScale({scale, scale, 1});
        if (view.confirmBox) view.confirmBox->SetLocalScale({scale, scale, 1});
    }
}

void HouseAdViews::Layout(HouseAdStripView& view, AdFormat format, AdViewPosition position) {
    if (!view.root) return;
    auto* rect = static_cast<RectTransform*>(&view.root->GetTransform());
    const float scale = Canvas().GetObject().GetComponent<engine::Canvas>()->ScaleFactor();
    const engine::Rect at = AdViewScreenRect(format, position);
    // Exact comparison is enough, since an unchanged screen gives the same numbers again.
    if (at.x == view.placed.x && at.y == view.placed.y && at.width == view.placed.width &&
        at.height == view.placed.height)
        return;  // the screen has not changed
    view.placed = at;
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    // The rect is in pixels and the canvas in its own units: on a 1080 × 2400 screen, at scale
    // 1.25, a banner of 1080 × 187.5 pixels becomes 864 × 150.
    rect->SetSizeDelta({at.width / scale, at.height / scale});
    rect->SetAnchoredPosition({at.x / scale, at.y / scale});
}

void HouseAdViews::Remove(Ref<SceneObject>& root) {
    // An empty reference is skipped and a used one cleared below, so removing the same view twice
    // does no harm.
    if (root) Engine::Current().GetScene().Destroy(*root);
    root = nullptr;
}

}  // namespace engine
