#include "ui/effects/gain_coin.h"

#include "engine/runtime/time.h"

namespace pinloop {
namespace {

constexpr Vec3 kRise{0, 0.5f, 0};

}  // namespace

void GainCoin::Init(std::string_view text, float offsetX, float speed) {
    txt_ = object().GetComponent<TextMesh>();
    txt_->SetText(text);
    from_ = transform().position() + Vec3(offsetX, 0, 0);
    speed_ = speed;
    tick_ = 1;
}

void GainCoin::Update() {
    if (tick_ <= 0) return;
    tick_ -= Time::DeltaTime() * speed_;
    transform().SetPosition(Lerp(from_, from_ + kRise, 1 - tick_));
    txt_->color = Colors::kWhite.WithAlpha(Clamp01(tick_));
    if (tick_ <= 0) object().Destroy();
}

}  // namespace pinloop
