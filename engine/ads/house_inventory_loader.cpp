/*
 * Fetches the house inventory over HTTP without waiting for it, and ends with either the server's
 * ads or the built-in ones. Start sends the request; repeated calls of Poll then read the answer,
 * start the downloads of the pictures it names and settle once all of them have arrived. An
 * unreachable server or an unusable answer leads to UseBuiltIn, which settles at once. While
 * pictures load, inventory_ already holds the server's ads without them, so it should be taken
 * only after Poll has returned true.
 */
#include "engine/ads/house_inventory_loader.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/render/image_decode.h"

namespace engine {

namespace {

// Larger pictures are not drawn: they would only cost memory.
constexpr int kMostPicturePixelsAcross = 2048;

std::shared_ptr<Sprite> PictureFrom(std::shared_ptr<Texture> texture, const std::string& name) {
    texture->name = name;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    // The size is read before the texture is moved into the sprite; the rect covers the whole
    // picture.
    sprite->rect = Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
}

// "scheme://host[:port]" of an address.
std::string OriginOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    return url.substr(0, url.find('/', scheme + 3));
}

}  // namespace

// Keeps a reference, not a copy: the options must outlive the loader.
HouseInventoryLoader::HouseInventoryLoader(const HouseAdOptions& options) : options_(options) {}

// Must come before Poll. Without a URL nothing is sent and the loader is settled on return, so the
// first Poll already answers true.
void HouseInventoryLoader::Start() {
    if (options_.inventoryUrl.empty()) return UseBuiltIn();
    HttpRequest request;
    request.url = options_.inventoryUrl;
    request.timeoutSeconds = options_.requestTimeoutSeconds;
    inventoryCall_.emplace(SendHttp(std::move(request)));
}

bool HouseInventoryLoader::Poll() {
    if (settled_) return true;
    if (inventoryCall_ && inventoryCall_->Done()) {
        // Held apart from the call, which is dropped first: an empty inventoryCall_ is what lets
        // Poll go on to the pictures below.
        HttpResponse response = inventoryCall_->Response();
        inventoryCall_.reset();
        ReadInventory(response);
    }
    // An inventory with no pictures to fetch settles in this same Poll. The last test keeps
    // fromServer_ false when PicturesArrived has just fallen back to the built-in ads.
    if (!settled_ && !inventoryCall_ && PicturesArrived() && !settled_) {  // a bad picture settles it too
        settled_ = true;
        fromServer_ = true;
    }
    return settled_;
}

void HouseInventoryLoader::ReadInventory(const HttpResponse& response) {
    if (response.networkError) {
        Log::Warning("house ads: cannot reach " + options_.inventoryUrl + " (" + response.error +
                     "); using the built-in inventory");
        return UseBuiltIn();
    }
    if (!response.Succeeded())
        return Reject("the server answered " + std::to_string(response.status));
    std::string why;
    std::optional<HouseInventory> parsed = ParseHouseInventory(response.body, why);
    if (!parsed) return Reject(why);
    inventory_ = std::move(*parsed);
    if (!ResolveSprites(inventory_, true)) return;
    StartPictures();
}

void HouseInventoryLoader::Reject(const std::string& why) {
    Log::Error("house ads: the inventory from " + options_.inventoryUrl + " is unusable: " + why +
               "; using the built-in inventory");
    // These fetches hold indexes into the rejected inventory, which mean nothing in the built-in
    // one.
    pictures_.clear();
    UseBuiltIn();
}

void HouseInventoryLoader::UseBuiltIn() {
    settled_ = true;
    fromServer_ = false;
    std::string why;
    std::optional<HouseInventory> parsed = ParseHouseInventory(options_.builtInInventory, why);
    if (!parsed) {
        Log::Error("house ads: the built-in inventory is unusable: " + why + "; no ads will fill");
        // It may still hold the rejected server inventory. Emptied, it has no ad for any format.
        inventory_ = HouseInventory{};
        return;
    }
    inventory_ = std::move(*parsed);
    // Offline: pictures the server would serve are left out.
    for (HouseAd& ad : inventory_.ads) ad.imagePath.clear();
    // Not strict: a missing sprite leaves a text-only ad. A strict call would go to Reject, which
    // comes back here, without end.
    ResolveSprites(inventory_, false);
}

bool HouseInventoryLoader::ResolveSprites(HouseInventory& inventory, bool strict) {
    for (HouseAd& ad : inventory.ads) {
        if (ad.spriteName.empty()) continue;
        ad.picture = options_.sprite ? options_.sprite(ad.spriteName) : nullptr;
        if (!ad.picture && strict) {
            Reject("ad \"" + ad.id + "\" shows a picture the game does not have: \"" + ad.spriteName + "\"");
            // Reject has replaced inventory_, the list being walked here, so the loop must end at
            // once.
            return false;
        }
    }
    return true;
}

void HouseInventoryLoader::StartPictures() {
    for (std::size_t i = 0; i < inventory_.ads.size(); ++i) {
        const std::string& path = inventory_.ads[i].imagePath;
        if (path.empty()) continue;
        HttpRequest request;
        request.url = UrlOf(path);
        request.timeoutSeconds = options_.requestTimeoutSeconds;
        // The index stays valid because no ad is removed until all fetches are done.
        pictures_.push_back(PictureFetch{i, request.url, SendHttp(request)});
    }
}

std::string HouseInventoryLoader::UrlOf(const std::string& imagePath) const {
    return imagePath.starts_with("/") ? OriginOf(options_.inventoryUrl) + imagePath : imagePath;
}

bool HouseInventoryLoader::PicturesArrived() {
    // Nothing is looked at until the last call is done; an empty list counts as done.
    if (std::any_of(pictures_.begin(), pictures_.end(), [](const PictureFetch& p) { return !p.call.Done(); }))
        return false;
    std::vector<bool> dropped(inventory_.ads.size(), false);
    for (const PictureFetch& fetch : pictures_) {
        const HttpResponse& response = fetch.call.Response();
        if (!response.Succeeded()) {
            const std::string what = response.networkError ? response.error : "answered " + std::to_string(response.status);
            Reject("the picture " + fetch.url + " cannot be fetched (" + what + ")");
            // Reject has cleared pictures_, so fetch and response are gone and must not be used
            // after it.
            return true;
        }
        HouseAd& ad = inventory_.ads[fetch.ad];
        std::shared_ptr<Texture> image = DecodeImage(response.body, kMostPicturePixelsAcross);
        if (!image) {
            Log::Warning("house ads: the picture " + fetch.url + " of ad \"" + ad.id + "\" does not decode; ad left out");
            dropped[fetch.ad] = true;
            continue;
        }
        ad.picture = PictureFrom(std::move(image), ad.id);
    }
    pictures_.clear();
    std::size_t i = 0;
    // The predicate sees only the ad, so i counts along with the calls, captured by reference to
    // keep one count. With dropped = {false, true, false} the second ad goes.
    std::erase_if(inventory_.ads, [&](const HouseAd&) { return dropped[i++]; });
    if (inventory_.ads.empty()) Reject("no ad is left once the pictures that do not decode are left out");
    return true;
}

}  // namespace engine
