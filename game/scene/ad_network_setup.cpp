/*
 * Turns the configured network name into an ad network and installs it on the current mediation.
 * UseConfiguredAdNetwork reads the name, and MakeGameAdNetwork builds the house network from
 * HouseOptions or falls back to one that fills nothing.
 */
#include "engine/ads/ad_mediation.h"
#include "engine/log/log.h"
#include "engine/store/resources.h"
#include "game/art/game_sprites.h"
#include "game/scene/game_scene.h"
#include "game/services/house_ad_promotions.h"
#include "game/util/game_config_key.h"

namespace game {

namespace {

constexpr std::string_view kBuiltInInventory = "ads/built_in_inventory.json";
constexpr std::string_view kInventoryPath = "/ads/inventory";

engine::HouseAdOptions HouseOptions() {
    engine::HouseAdOptions options;
    const std::string api = GameConfigKey::kAPIURL();
    if (!api.empty()) options.inventoryUrl = api + std::string(kInventoryPath);
    options.builtInInventory = engine::Resources::ReadText(kBuiltInInventory).value_or("");
    options.sprite = [](std::string_view name) {
        // An unknown sprite name gives null without asking Get for it.
        return art::GameSprites::Has(name) ? art::GameSprites::Get(name) : nullptr;
    };
    options.openPromotion = OpenHouseAdPromotion;
    return options;
}

}  // namespace

std::unique_ptr<engine::AdNetwork> MakeGameAdNetwork(std::string_view name) {
    if (name == "house") return engine::MakeHouseAdNetwork(HouseOptions());
    // An empty name and "none" are valid ways to have no ads; any other name is logged and still
    // gets a working network object.
    if (!name.empty() && name != "none")
        engine::Log::Error("ad_network \"" + std::string(name) + "\" is not a network (house, none); no ads");
    return engine::MakeNoFillAdNetwork();
}

void UseConfiguredAdNetwork() {
    if (!engine::AdMediation::HasCurrent()) return;
    engine::AdMediation& ads = engine::AdMediation::Current();
    // A network already in place is kept, so repeated calls change nothing.
    if (!ads.HasNetwork()) ads.UseNetwork(MakeGameAdNetwork(GameConfigKey::kAdNetwork()));
}

}  // namespace game
