#include "screens/packs/page_turner.h"

namespace pinloop {
namespace {

// The share of a page that a swipe must cover to turn it.
constexpr float kTurningSwipe = 0.1f;
constexpr float kGlideSeconds = 0.35f;

}  // namespace

void PageTurner::Awake() {
    area_->allowScrollWheel = false;
    SpriteUIItem& background = *area_->backgroundUIItem;
    background.OnDown.Add(this, &PageTurner::OnPress);
    background.OnRelease.Add(this, &PageTurner::OnRelease);
    background.OnWheel.Add(this, [this](float notches) {
        if (!valueAtPress_) TurnTo(page_ + (notches < 0 ? 1 : -1));
    });
}

// The screen shows its first page whenever it is entered.
void PageTurner::OnDisable() {
    glide_.Kill();
    valueAtPress_.reset();
    page_ = 0;
}

void PageTurner::OnPress() {
    glide_.Kill();
    if (!valueAtPress_) valueAtPress_ = area_->Value();
}

void PageTurner::OnRelease() {
    if (!valueAtPress_) return;
    const float pages = (area_->Value() - *valueAtPress_) * static_cast<float>(lastPage_);
    valueAtPress_.reset();
    TurnTo(page_ + (pages > kTurningSwipe) - (pages < -kTurningSwipe));
}

void PageTurner::TurnTo(int page) {
    page_ = std::clamp(page, 0, lastPage_);
    const float target = lastPage_ > 0 ? static_cast<float>(page_) / static_cast<float>(lastPage_) : 0;
    glide_.Kill();
    // A list that was pulled past its end springs back by itself.
    if (area_->Value() == target) return;
    const std::function<float()> get = [this] { return area_->Value(); };
    const std::function<void(float)> set = [this](float value) { area_->SetValue(value); };
    glide_ = Tweens::To(this, get, set, target, kGlideSeconds).SetEase(Ease::OutCubic);
}

}  // namespace pinloop
