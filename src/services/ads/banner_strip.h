// What the stand-in ad network shows for a banner: a strip along an edge of the screen. It pauses nothing.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "services/ads/ad_network.h"

namespace pinloop {

class BannerStrip final : public Component {
public:
    // A new root object that outlives engine scenes.
    static SceneObject& Create(std::string name, AdSize size, AdNetwork::BannerPosition position,
                               Action onTap);

    explicit BannerStrip(AdSize size) : size_(size) {}

private:
    void Awake() override { FitScreen(); }
    void Update() override { FitScreen(); }
    void FitScreen();

    AdSize size_;
};

}  // namespace pinloop
