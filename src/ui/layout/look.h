// The game's colours and text sizes.
#pragma once

#include "engine/core/color.h"
#include "engine/render/picture.h"

namespace pinloop::look {

// Every layout is made for a view of at least this size, around the origin.
inline constexpr Vec2 kViewSize{kDesignResolution.x / kPixelsPerUnit, kDesignResolution.y / kPixelsPerUnit};

inline constexpr Color kText = Color::Hex(0xfff4dc);
inline constexpr Color kMutedText = Color::Hex(0xaab1ee);
inline constexpr Color kGold = Color::Hex(0xffcb47);
inline constexpr Color kTextShadow = Color::Hex(0x0a0b26, 0.3f);
inline constexpr Color kDimmer = Color::Hex(0x05061a, 0.72f);

inline constexpr float kTitleSize = 0.8f;
inline constexpr float kButtonSize = 0.72f;
inline constexpr float kBodySize = 0.6f;
inline constexpr float kCaptionSize = 0.5f;
inline constexpr float kSmallPrintSize = 0.42f;

}  // namespace pinloop::look
