#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_network.h"
#include "engine/ads/house_inventory.h"
#include "engine/net/http_client.h"

namespace engine {

// Settles the house network's inventory: the server's, with its pictures
// fetched and decoded, or else the built-in one. Each way of falling back
// writes one line saying why: a warning when the server cannot be reached,
// an error when what it sent is unusable (not an inventory, an error page,
// a picture it does not have). A picture that does not decode only drops its
// ad, with a warning.
class HouseInventoryLoader {
public:
    explicit HouseInventoryLoader(const HouseAdOptions& options);

    void Start();
    // Called every frame; true once the inventory is settled.
    bool Poll();
    HouseInventory Take() { return std::move(inventory_); }
    // Whether the settled inventory is the server's.
    bool FromServer() const { return fromServer_; }

private:
    struct PictureFetch {
        std::size_t ad;
        std::string url;
        HttpCall call;
    };

    void ReadInventory(const HttpResponse& response);
    // A bad inventory: one error line, then the built-in one.
    void Reject(const std::string& why);
    void UseBuiltIn();
    bool ResolveSprites(HouseInventory& inventory, bool strict);
    void StartPictures();
    bool PicturesArrived();
    std::string UrlOf(const std::string& imagePath) const;

    const HouseAdOptions& options_;
    std::optional<HttpCall> inventoryCall_;
    std::vector<PictureFetch> pictures_;
    HouseInventory inventory_;
    bool settled_ = false;
    bool fromServer_ = false;
};

}  // namespace engine
