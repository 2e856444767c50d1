/*
 * Connects the settings buttons to the audio manager, the localization table and the mail program.
 * A switch press only toggles the audio manager's state; the picture changes when the matching
 * event comes back to a Refresh method. These subscriptions last from OnEnable to OnDisable, while
 * the click handlers are added once in OnCreate. The feedback mail is built as one mailto: address
 * with an escaped subject and body.
 */
#include "game/ui/setting_popup.h"

#include <cctype>
#include <cstdio>

#include "engine/i18n/localization.h"
#include "engine/platform/device_info.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/services/app_info.h"
#include "game/services/audio_manager.h"
#include "game/ui/bind_click.h"
#include "game/ui/pop_up_manager.h"
#include "game/util/game_config_key.h"
#include "game/util/text_language.h"

namespace game {

namespace {

// Sets both pictures at each call, so exactly one is on whatever they showed before; either may be
// absent.
void ShowOneOf(engine::Image* open, engine::Image* close, bool isOpen) {
    if (open) open->SetEnabled(isOpen);
    if (close) close->SetEnabled(!isOpen);
}

// Adds a callback that calls the given Refresh method with the event's new value. It reaches the
// popup through a Ref, tested at each call, and returns the id that OnDisable needs to remove it.
template <class Refresh>
int Follow(Multicast<bool>& changed, SettingPopup& popup, Refresh refresh) {
    engine::Ref<SettingPopup> self = &popup;
    return changed.Add([self, refresh](bool on) {
        if (self) (self.Get()->*refresh)(on);
    });
}

}  // namespace

void SettingPopup::OnCreate() {
    BindClick(emailUsButton.Get(), *this, &SettingPopup::OnEmailUsClick);
    BindClick(muteButton.Get(), *this, &SettingPopup::OnSoundClick);
    BindClick(shakeButton.Get(), *this, &SettingPopup::OnShakeClick);
    BindClick(musicButton.Get(), *this, &SettingPopup::OnMusicClick);
    engine::Ref<SettingPopup> self = this;
    // One loop serves both arrows. The init capture gives each lambda its own copy of the step, -1
    // or 1, which it still needs long after the loop has ended.
    for (auto [button, step] : {std::pair{previousLanguageButton.Get(), -1}, std::pair{nextLanguageButton.Get(), 1}})
        if (button)
            button->onClick.push_back([self, step = step] {
                if (self) self->OnLanguageClick(step);
            });
    if (closeButton)
        closeButton->onClick.push_back([self] {
            if (!self) return;
            if (auto* popups = self->GetScene().FindObjectOfType<PopUpManager>()) popups->CloseSettings();
        });
}

void SettingPopup::OnEnable() {
    AudioManager& audio = AudioManager::Instance();
    // The events tell only of changes, so the present state is drawn first; this also picks up a
    // switch made while the popup was disabled.
    RefreshSoundBtn(audio.isSoundEnabled);
    RefreshShakeButton(audio.isVibrationEnabled);
    RefreshMusicButton(audio.isMusicEnabled);
    soundSubscription_ = Follow(AudioManager::OnSoundStatusChangedEvent, *this, &SettingPopup::RefreshSoundBtn);
    vibrationSubscription_ =
        Follow(AudioManager::OnVibrationStatusChangedEvent, *this, &SettingPopup::RefreshShakeButton);
    musicSubscription_ = Follow(AudioManager::OnMusicStatusChangedEvent, *this, &SettingPopup::RefreshMusicButton);
}

// Undoes the three subscriptions of OnEnable. Without it, each reopening would add another set of
// callbacks.
void SettingPopup::OnDisable() {
    AudioManager::OnSoundStatusChangedEvent.Remove(soundSubscription_);
    AudioManager::OnVibrationStatusChangedEvent.Remove(vibrationSubscription_);
    AudioManager::OnMusicStatusChangedEvent.Remove(musicSubscription_);
}

void SettingPopup::RefreshSoundBtn(bool isOpen) { ShowOneOf(soundOpenImage.Get(), soundCloseImage.Get(), isOpen); }

void SettingPopup::RefreshShakeButton(bool isOpen) {
    ShowOneOf(shakeOpenImage.Get(), shakeCloseImage.Get(), isOpen);
}

void SettingPopup::RefreshMusicButton(bool isOpen) {
    ShowOneOf(musicOpenImage.Get(), musicCloseImage.Get(), isOpen);
}

void SettingPopup::OnSoundClick() {
    AudioManager& audio = AudioManager::Instance();
    // The toggle comes before the click sound, so the sound is asked for under the new setting.
    audio.ToggleSoundStatus();
    audio.PlayButtonClickSound();
}

void SettingPopup::OnShakeClick() {
    AudioManager& audio = AudioManager::Instance();
    audio.ToggleVibrationStatus();
    audio.PlayButtonClickSound();
    // Also asked for after the toggle, so that the new vibration setting is the one in force.
    AudioManager::Vibrate(AudioManager::VibrationType::PlaceChess);
}

void SettingPopup::OnMusicClick() {
    AudioManager& audio = AudioManager::Instance();
    audio.ToggleMusicStatus();
    audio.PlayButtonClickSound();
}

void SettingPopup::OnLanguageClick(int step) {
    engine::Localization& localization = engine::Localization::Shared();
    const std::vector<engine::Language>& languages = localization.Table().Languages();
    if (languages.empty()) return;
    const auto count = static_cast<int>(languages.size());
    // Ends equal to count when the current language is not in the table.
    int at = 0;
    while (at < count && languages[static_cast<std::size_t>(at)].name != localization.CurrentLanguage()) ++at;
    // Adding count keeps the sum from going negative, as % keeps the sign in C++. With 5
    // languages, a step of -1 from index 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from index 4
    // gives 10 % 5 = 0. A language not found has at = 5, which counts as index 0.
    const int next = ((at % count) + step % count + count) % count;
    ChooseLanguage(languages[static_cast<std::size_t>(next)].name);
    AudioManager::Instance().PlayButtonClickSound();
}

void SettingPopup::OnEmailUsClick() {
    // Subject and body are escaped one by one before joining; an "&" or "?" inside them would
    // otherwise be read as part of the address, while the separators added below must stay bare.
    const std::string subject = MyEscapeURL("[" + AppInfo::ProductName() + "] Feedback");
    const std::string body = MyEscapeURL(BodyString());
    engine::OpenUrl("mailto:" + GameConfigKey::kSupportMail() + "?subject=" + subject + "&body=" + body);
}

// Works byte by byte, so a character of several UTF-8 bytes becomes one triplet for each: "é"
// gives "%C3%A9". The bytes are taken as unsigned because std::isalnum is undefined for negative
// values other than EOF.
std::string SettingPopup::MyEscapeURL(std::string_view url) {
    std::string escaped;
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            escaped += "%20";  // a "+" would read as a plus in the mail
        } else {
            // Room for "%", two hex digits and the closing null; a line break gives "%0A".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

std::string SettingPopup::BodyString() {
    return "\n\n\n\n---------------------\n"
           "Level: " +
           std::to_string(GameManager::Instance().maxLevelID) + "\nSystem: " + engine::OperatingSystemName() +
           "\nDevice: " + engine::DeviceModel() + "\nDeviceId: " + AppInfo::instance().kDeviceMd5 +
           "\nVersion: " + AppInfo::instance().kAppVersion + "\n";
}

}  // namespace game
