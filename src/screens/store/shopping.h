// How the screens sell things, restore them, trade videos for rewards and show the player's coins.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace pinloop {

class TextMesh;

// For `Director::ActiveCoinGain`: beside the coin label, and for half a second.
inline constexpr float kCoinTextOffset = 1.7f, kCoinTextSpeed = 2;

void ShowCoinCount(TextMesh& label);

// Both lock the scene until the store has answered, and call back only on success, with the wallet saved.
void BuyShopItem(const std::string& itemId, Action onBought);
void RestorePurchases(Action onRestored);

// Logs a paid-off video as the event "REWARD" with `reward`. Does nothing when no video can be shown.
void OfferRewardVideo(std::string reward, std::function<void(bool rewarded)> onClose);

}  // namespace pinloop
