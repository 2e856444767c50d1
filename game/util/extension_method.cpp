/*
 * Extends texts, images, transforms and components with shared conveniences, chiefly translating a
 * label in place. A translation sets the font, then the text, and leaves the term with the label's
 * Localize before the size rule runs over the whole scene. The rest wraps delayed calls, sprite
 * changes and movement along a sampled curve.
 */
#include "game/util/extension_method.h"

#include <optional>

#include "engine/i18n/localization.h"
#include "engine/loop/engine.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/util/rich_text.h"
#include "game/util/text_language.h"
#include "game/util/time_text.h"

namespace game {

namespace {

// The translation of term in the current language, in its font; the error
// line when there is none.
std::optional<std::string> TranslateOnto(engine::Text& text, const std::string& term) {
    std::optional<std::string> translation = engine::Localization::Shared().Translate(term);
    // The font is set before the translation is checked, so it changes even when the term has
    // none.
    text.font = CurrentLanguageName() == "Japanese" ? LanguageFonts::japanese : LanguageFonts::english;
    if (!translation || translation->empty()) {
        engine::Log::Error("请添加 " + term + " 对应的翻译！");
        return std::nullopt;
    }
    return translation;
}

void ApplySizeRuleEverywhere() {
    // Nothing is done when no engine is current, so labels can be translated without a running
    // scene.
    if (engine::Engine::HasCurrent()) ApplyJapaneseSizeRuleToScene(engine::Engine::Current().GetScene());
}

}  // namespace

// The game:: prefix reaches the free function; the bare name would find this member and call
// itself for ever. ChangeSize below needs it too.
std::string ExtensionMethod::ChangeColor(const std::string& s, engine::Color color) { return game::ChangeColor(s, color); }

std::string ExtensionMethod::ChangeSize(const std::string& s, int size) { return game::ChangeSize(s, size); }

engine::Image& ExtensionMethod::ChangeSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite,
                                             bool isSetnativeSize) {
    image.sprite = std::move(sprite);
    if (isSetnativeSize) image.SetNativeSize();
    return image;
}

int ExtensionMethod::IndexOfParent(const engine::Transform& transform) {
    // A transform with no parent gives -1, which cannot be mistaken for the first child's 0.
    return transform.Parent() ? transform.SiblingIndex() : -1;
}

// Both parameters are taken by value so that they live in the coroutine's own frame; a reference
// could dangle by the time the wait ends.
engine::Routine ExtensionMethod::InvokeMethord(float timer, std::function<void()> action) {
    co_await engine::WaitRealSeconds(timer);
    if (action) action();
}

void ExtensionMethod::MyInvoke(engine::Component& mono, float timer, std::function<void()> action) {
    mono.StartRoutine(InvokeMethord(timer, std::move(action)));
}

void ExtensionMethod::DestorySelf(engine::SceneObject& go) { go.GetScene().Destroy(go); }

void ExtensionMethod::ChangeTimeText(engine::Text& text) { text.text = PadTimeText(text.text); }

void ExtensionMethod::Text_ChangeLanguage(engine::Text& text) {
    // The label's present text is the term, copied because it is about to be overwritten. Calling
    // this again on a translated label would look up the translation as a term.
    const std::string term = text.text;
    std::optional<std::string> translation = TranslateOnto(text, term);
    // A missing translation shows the term itself, and the term is still remembered below.
    text.text = translation ? *translation : term;
    LocalizeOf(text).Remember(term, "", "");
    ApplySizeRuleEverywhere();
}

void ExtensionMethod::Text_ChangeLanguage(engine::Text& text, const std::string& frontString,
                                          const std::string& beforeString, const std::string& nextString) {
    // Unlike the overload above, a missing translation leaves both the label's text and its
    // remembered term as they were.
    if (std::optional<std::string> translation = TranslateOnto(text, frontString)) {
        text.text = beforeString + *translation + nextString;
        LocalizeOf(text).Remember(frontString, beforeString, nextString);
    }
    // Comes after the text is set, since the rule works on the text a label holds at that moment.
    ApplySizeRuleEverywhere();
}

void ExtensionMethod::ChangeText(engine::Text& text) { ApplyJapaneseSizeRule(text); }

// Takes control points as 3k + 1. The curve is already sampled into short steps, so the tween
// joins them with straight lines; fewer than 4 points leave the path empty.
engine::Tween ExtensionMethod::MoveAlongBezier(engine::Transform& transform, const std::vector<engine::Vec3>& points,
                                               float timer) {
    BezierPath path;
    const std::vector<engine::Vec3> controlPoints(points.begin(), points.end());
    path.DeletePath();
    path.CreateCurve(controlPoints);
    return engine::Tweens::Path(transform, path.pathPoints, timer, engine::PathType::Linear, 10);
}

}  // namespace game
