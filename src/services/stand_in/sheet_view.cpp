/*
 * Lays out a sheet's content as strips stacked down one card. `AddTo` makes the veil and a card
 * without height, then adds title, notice, body, rows, countdown and buttons in that order. They
 * get their place from `AddStrip`, which moves `height_` down as it goes, so the order of the
 * calls is the order on the card. `FitCard` has to come last, because it turns the final `height_`
 * into the size of the card. Later, `ShowCountdown` changes the bar and the clock in place.
 */
#include "services/stand_in/sheet_view.h"

#include "engine/canvas/controls.h"

namespace pinloop {
namespace {

constexpr float kCardWidth = 820, kTallestCard = 1600, kPadding = 48, kGap = 28;
// 820 - 2 * 48 = 724.
constexpr float kInnerWidth = kCardWidth - 2 * kPadding;
constexpr float kRowHeight = 72, kDetailedRowHeight = 88, kValueWidth = 210;
constexpr float kButtonHeight = 104, kButtonGap = 20, kBarHeight = 12, kClockHeight = 150;
constexpr Vec2 kNoticeMargin{24, 16};

constexpr Color kVeil = Color::Hex(0x05060f, 0.8f), kPaper = Color::Hex(0xf7f8fb);
constexpr Color kInk = Color::Hex(0x1c2030), kFaintInk = Color::Hex(0x6b7185), kRule = Color::Hex(0xdfe2ea);
constexpr Color kAccent = Color::Hex(0x3358d4);
constexpr Color kNoticePaper = Color::Hex(0xfff0c7), kNoticeInk = Color::Hex(0x6e4b00);

constexpr const char* kRoundedBox = "ui/rounded";
constexpr TextStyle kTitle{.size = 52, .wrapWidth = kInnerWidth};
constexpr TextStyle kBody{.size = 38, .weight = FontWeight::Medium, .wrapWidth = kInnerWidth};
constexpr TextStyle kNotice{.size = 30, .wrapWidth = kInnerWidth - 2 * kNoticeMargin.x};

// Measured with the style that the text is drawn with, so that the strip is as tall as the wrapped
// lines.
float HeightOf(const std::string& text, const TextStyle& style) {
    return TextLayout(text, style).area().height();
}

canvas::Text& Write(SceneObject& object, const std::string& text, const TextStyle& style, Color color) {
    auto& label = object.AddComponent<canvas::Text>(text, style.size, color);
    label.style = style;
    // Keeps a label from catching the click meant for the button face behind it.
    label.raycastTarget = false;
    return label;
}

// One line, which shrinks rather than wraps.
void AddLine(SceneObject& parent, std::string name, const std::string& text, float y, const TextStyle& style,
             Color color) {
    // The box is far wider than the card, so the line never breaks; the style's `fitWidth` is what
    // keeps it within its column.
    constexpr float kNeverWraps = 100000;
    const Vec2 size{kNeverWraps, style.size};
    Write(RectTransform::Add(parent, std::move(name), {0, y}, size, style.pivot).object(), text, style,
          color);
}

}  // namespace

SheetView& SheetView::AddTo(SceneObject& canvas, const SheetContent& content, const ClickHandler& onClick) {
    SceneObject& veil = RectTransform::AddFilling(canvas, "veil").object();
    veil.AddComponent<canvas::Image>(kVeil);
    auto& view = veil.AddComponent<SheetView>();
    view.card_ = RectTransform::Add(veil, "card", {0, 0}, {kCardWidth, 0});
    view.card_->object().AddComponent<canvas::Image>(kRoundedBox, kPaper);

    view.AddText("title", content.title, kTitle, kInk);
    view.AddNotice(content.notice);
    view.AddText("body", content.body, kBody, kInk);
    // Rows follow each other without a gap, so the one above the first row is added here: with
    // `height_` at 300, the first row starts at 328.
    if (!content.rows.empty()) view.height_ += kGap;
    for (const SheetRow& row : content.rows) view.AddRow(row);
    if (content.countdownSeconds > 0) view.AddCountdown();
    view.AddButtons(content.buttons, onClick);
    view.FitCard();
    return view;
}

void SheetView::ShowCountdown(float secondsLeft, float totalSeconds) {
    // Null unless `AddCountdown` ran, which needs a total above 0. This also keeps the division
    // below from a total of 0.
    if (!progress_) return;
    // The bar shows the time that has passed: with 3 of 10 seconds left it is 724 * 0.7 = 506.8
    // wide.
    progress_->sizeDelta.x = kInnerWidth * (1 - secondsLeft / totalSeconds);
    // Rounded up, so that 0.2 seconds still read "1" and "Done" waits for 0.
    clock_->text = secondsLeft > 0 ? std::to_string(static_cast<int>(std::ceil(secondsLeft))) : "Done";
}

void SheetView::AddText(std::string name, const std::string& text, const TextStyle& style, Color color) {
    if (!text.empty()) Write(AddStrip(std::move(name), HeightOf(text, style), kGap), text, style, color);
}

void SheetView::AddNotice(const std::string& notice) {
    if (notice.empty()) return;
    // The margins are counted twice over: 32 is added to the height here, and `kNotice` wraps at
    // 724 - 48 = 676, the width that the filling text is left with.
    SceneObject& box = AddStrip("notice", HeightOf(notice, kNotice) + 2 * kNoticeMargin.y, kGap);
    box.AddComponent<canvas::Image>(kRoundedBox, kNoticePaper);
    Write(RectTransform::AddFilling(box, "text", kNoticeMargin).object(), notice, kNotice, kNoticeInk);
}

void SheetView::AddRow(const SheetRow& row) {
    // 724 - 210 - 20 = 494, which keeps a long label or detail clear of the value at the right.
    constexpr float kLabelWidth = kInnerWidth - kValueWidth - kButtonGap;
    constexpr TextStyle kLabel{.size = 34, .pivot = Pivot::kLeft, .fitWidth = kLabelWidth};
    constexpr TextStyle kDetail{
        .size = 26, .weight = FontWeight::Medium, .pivot = Pivot::kLeft, .fitWidth = kLabelWidth};
    constexpr TextStyle kValue{.size = 32, .pivot = Pivot::kRight, .fitWidth = kValueWidth};

    const bool detailed = !row.detail.empty();
    SceneObject& strip = AddStrip("row", detailed ? kDetailedRowHeight : kRowHeight, 0);
    RectTransform::Add(strip, "rule", {0, 0}, {kInnerWidth, 3}, Pivot::kTop)
        .object()
        .AddComponent<canvas::Image>(kRule);
    // Offsets count upwards from the middle of the strip: with a detail the label moves up by 15
    // to make room for it, otherwise it is centred.
    AddLine(strip, "label", row.label, detailed ? 15 : 0, kLabel, row.dimmed ? kFaintInk : kInk);
    if (detailed) AddLine(strip, "detail", row.detail, -21, kDetail, kFaintInk);
    AddLine(strip, "value", row.value, 0, kValue, row.dimmed ? kFaintInk : kAccent);
}

void SheetView::AddCountdown() {
    clock_ = Write(AddStrip("countdown", kClockHeight, kGap), "", {.size = 120}, kAccent);
    SceneObject& track = AddStrip("track", kBarHeight, kGap);
    track.AddComponent<canvas::Image>(kRule);
    // Held at its left end, so that a growing width fills the track from left to right.
    progress_ = RectTransform::Add(track, "progress", {0, 0}, {0, kBarHeight}, Pivot::kLeft);
    progress_->object().AddComponent<canvas::Image>(kAccent);
}

void SheetView::AddButtons(const std::vector<SheetButton>& buttons, const ClickHandler& onClick) {
    if (buttons.empty()) return;
    SceneObject& strip = AddStrip("buttons", kButtonHeight, kPadding);
    // The pitch is one button and one gap. Two buttons give (724 + 20) / 2 = 372, so each face is
    // 352 wide and their centres lie at -186 and 186, which fills the inner width exactly.
    const float pitch = (kInnerWidth + kButtonGap) / static_cast<float>(buttons.size());
    const Vec2 size{pitch - kButtonGap, kButtonHeight};
    float x = (size.x - kInnerWidth) / 2;
    for (const SheetButton& button : buttons) {
        const bool highlighted = &button == &buttons.back();
        SceneObject& face = RectTransform::Add(strip, button.name, {x, 0}, size).object();
        face.AddComponent<canvas::Image>(kRoundedBox, highlighted ? kAccent : kRule);
        // Handler and button are captured by value, because a click comes long after the
        // references passed in here may have ended.
        face.AddComponent<canvas::Button>().onClick.Add(this, [onClick, button] { onClick(button); });
        AddLine(face, "label", button.label, 0, {.size = 38, .fitWidth = size.x - kPadding},
                highlighted ? Colors::kWhite : kInk);
        x += pitch;
    }
}

SceneObject& SheetView::AddStrip(std::string name, float height, float gapAbove) {
    // The first strip starts at the padding, whatever gap it asks for. A title 60 high then spans
    // 48 to 108, and a notice after it starts at 136. Positions are negative because y grows
    // upwards from the card's top edge.
    const float top = height_ > 0 ? height_ + gapAbove : kPadding;
    height_ = top + height;
    return RectTransform::Add(card_->object(), std::move(name), {0, -top}, {kInnerWidth, height}, Pivot::kTop)
        .object();
}

// A card that is too tall shrinks, so that its buttons stay within reach.
void SheetView::FitCard() {
    card_->sizeDelta.y = height_ + kPadding;
    // A card 2000 high is scaled by 1600 / 2000 = 0.8 on both axes, which also narrows it to 656.
    // Shorter cards are never enlarged.
    const float scale = std::min(1.0f, kTallestCard / card_->sizeDelta.y);
    card_->transform().SetLocalScale({scale, scale, 1});
}

}  // namespace pinloop
