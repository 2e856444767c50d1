#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/scene/scene_parts.h"

namespace game::scene_parts {

// Until the home screen is built: a backdrop and a play button.
HomeCanvas BuildHomeCanvas(engine::Scene& scene) {
    HomeCanvas home;
    home.canvas = &MakeCanvas(scene, "HomeCanvas", 1);
    engine::Transform& root = home.canvas->GetTransform();
    home.homeUI = &home.canvas->AddComponent<HomeUI>();

    engine::RectTransform& backdrop = MakeRect(scene, "Backdrop", root);
    backdrop.StretchToParent();
    backdrop.GetObject().AddComponent<engine::Image>().color = {0.98f, 0.93f, 0.84f, 1};

    MakeLabel(scene, "Title", root, "Pair Match", 110).GetRectTransform()->SetAnchoredPosition({0, 400});

    engine::RectTransform& play = MakeRect(scene, "Play", root);
    play.SetSizeDelta({520, 180});
    play.SetAnchoredPosition({0, -300});
    play.GetObject().AddComponent<engine::Image>().color = {0.30f, 0.69f, 0.31f, 1};
    play.GetObject().AddComponent<engine::Button>().onClick.push_back([] { GameManager::Instance().GameStart(); });
    MakeLabel(scene, "Label", play, "Play", 80).color = engine::Color::White();
    return home;
}

}  // namespace game::scene_parts
