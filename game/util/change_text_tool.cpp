/*
 * Reapplies the Japanese size rule to the label on the same object, on every enable and each time
 * its Localize component notifies.
 */
#include "game/util/change_text_tool.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/util/text_language.h"

namespace game {

void ChangeTextTool::OnEnable() {
    // Once: every later enable would add the same listener again.
    if (!l) {
        l = GetComponent<engine::Localize>();
        if (l) {
            engine::Ref<ChangeTextTool> self = this;
            subscription_ = l->AddLocalizeListener([self] {
                if (self) self->ChangeSelfText();
            });
        }
    }
    ChangeSelfText();
}

void ChangeTextTool::OnDestroy() {
    // Removed on destroy and not on disable, so the listener added once stays registered while the
    // label is disabled.
    if (l) l->RemoveLocalizeListener(subscription_);
}

void ChangeTextTool::ChangeSelfText() {
    if (auto* text = GetComponent<engine::Text>()) ApplyJapaneseSizeRule(*text);
}

}  // namespace game
