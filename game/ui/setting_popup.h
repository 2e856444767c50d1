#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

// The settings popup: the sound, music and vibration switches (each shows
// one of its two pictures, following the audio manager's change events),
// the language, and a feedback mail to the support mailbox.
class SettingPopup : public engine::Component {
public:
    engine::Ref<engine::Button> emailUsButton;
    engine::Ref<engine::Button> muteButton;
    engine::Ref<engine::Button> shakeButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> soundOpenImage;
    engine::Ref<engine::Image> soundCloseImage;
    engine::Ref<engine::Image> shakeOpenImage;
    engine::Ref<engine::Image> shakeCloseImage;
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Image> musicOpenImage;
    engine::Ref<engine::Image> musicCloseImage;
    engine::Ref<engine::Button> previousLanguageButton;
    engine::Ref<engine::Button> nextLanguageButton;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshSoundBtn(bool isOpen);
    void RefreshShakeButton(bool isOpen);
    void RefreshMusicButton(bool isOpen);
    void OnSoundClick();
    void OnShakeClick();
    void OnMusicClick();
    // The next or the previous language of the terms table, round the list.
    void OnLanguageClick(int step);
    void OnEmailUsClick();

    // Percent-encoded UTF-8 with spaces as "%20", for a mailto: link.
    static std::string MyEscapeURL(std::string_view url);
    // Room for the player's words, then the facts support asks for.
    static std::string BodyString();

private:
    int soundSubscription_ = 0;
    int musicSubscription_ = 0;
    int vibrationSubscription_ = 0;
};

}  // namespace game
