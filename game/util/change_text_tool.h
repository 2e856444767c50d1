#pragma once

#include "engine/i18n/localize.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

// Beside a translated label: whenever its term is laid out (a language
// switch among them), the Japanese size rule on its text.
class ChangeTextTool : public engine::Component {
public:
    engine::Ref<engine::Localize> l;

    void OnEnable() override;
    void OnDestroy() override;
    void ChangeSelfText();

private:
    int subscription_ = 0;
};

}  // namespace game
