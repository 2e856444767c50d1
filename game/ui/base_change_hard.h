#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

struct ChangedToHardImages {
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Sprite> sprite;  // what the image shows on a hard level
};

// The hard-level look of a popup: its title, its replaced sprites and the
// outline and shadow colours of its texts, applied before its first frame.
class BaseChangeHard : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hardTitleGo;
    std::vector<ChangedToHardImages> needChangeList;
    engine::Color hardOutLineColor{0.45f, 0.07f, 0.10f, 1};
    engine::Color hardShadowColor{0.30f, 0.03f, 0.06f, 1};

    void OnStart() override;

    virtual void ChangeImageToHard() = 0;
    virtual void ChangeAllImages();
    void ChangeTextShadowAndOutLine(const std::vector<engine::Text*>& texts);
};

class ChangeHard_LevelFailed : public BaseChangeHard {
public:
    engine::Ref<engine::Text> text;
    void ChangeImageToHard() override;
};

class ChangeHard_LevelPause : public BaseChangeHard {
public:
    engine::Ref<engine::Text> text;
    void ChangeImageToHard() override;
};

class ChangeHard_LevelTimeOut : public BaseChangeHard {
public:
    engine::Ref<engine::Text> downText;
    engine::Ref<engine::Text> timeIsUpText;
    void ChangeImageToHard() override;
};

}  // namespace game
