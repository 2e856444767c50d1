#include "game/ui/home_ui.h"

#include "game/util/stand_in_calls.h"

namespace game {

void HomeUI::OnGoHome() {
    StandInCalls::Record("HomeUI.OnGoHome");
    OnGomeHome.Invoke();
}

}  // namespace game
