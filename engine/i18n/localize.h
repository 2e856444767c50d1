#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Localization;

// The term a text widget on the same object shows: before + the term's
// translation + after, in the current language and its font (the term
// itself where the table has no text for it), laid out again whenever the
// language changes, also while the widget is hidden. Listeners hear of every
// new text, for rules that adjust it (a size for one language, say).
class Localize : public Component {
public:
    Localize() = default;
    // A copy shows the same term; it has listeners and a subscription of its own.
    Localize(const Localize& other)
        : Component(other), term(other.term), before(other.before), after(other.after) {}

    std::string term;
    std::string before;
    std::string after;

    // Sets what the widget shows and lays it out now.
    void SetTerm(std::string newTerm, std::string newBefore = {}, std::string newAfter = {});
    // The same for a text the caller has just laid out itself in the current
    // language: only a language switch lays it out again.
    void Remember(std::string newTerm, std::string newBefore, std::string newAfter);
    // Lays the text out again in the current language.
    void OnLocalize();

    int AddLocalizeListener(std::function<void()> listener);
    void RemoveLocalizeListener(int id);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static Localization& Source();

    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int lastListener_ = 0;
    int languageSubscription_ = 0;
    std::string laidOutIn_;  // the language of the text shown; empty before the first
};

}  // namespace engine
