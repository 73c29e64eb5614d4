/*
 * Builds a dialog's page: a backdrop, a scaled page, and on it a panel with its title, to which
 * the `Add` methods append rows. They all go through `AddRow`, which keeps in `height_` how far
 * down the panel is filled and stretches the panel to match. Rows hang from the panel's top edge,
 * so adding one never moves those above it. Links are the exception: they join the open link row
 * and are spread out anew each time.
 */
#include "platform/consent/consent_page.h"

#include <random>

#include "engine/canvas/canvas.h"
#include "ui/layout/look.h"

namespace pinloop {
namespace {

constexpr Vec2 kLogoSize{620, 244}, kTitleSize{620, 136}, kIllustrationSize{320, 240};
constexpr Vec2 kCheckboxSize{80, 80}, kButtonSize{600, 152}, kTextMargin{32, 24};
constexpr float kPanelWidth = 880, kInnerWidth = 760, kTopMargin = 84, kBottomMargin = 56, kGap = 20;
constexpr float kLinkRowHeight = 84, kToggleHeight = 104;
// From the panel's top edge up to the middle of the logo.
constexpr float kLogoRise = 200;

constexpr Color kNight = Color::Hex(0x0c1033), kLink = Color::Hex(0x7fd4ff);

canvas::Image& AddPicture(SceneObject& parent, std::string_view picture, Vec2 position, Vec2 size,
                          Color tint = Colors::kWhite, Vec2 anchor = Pivot::kCenter) {
    SceneObject& object = RectTransform::Add(parent, "picture", position, size, anchor).object();
    auto& image = object.AddComponent<canvas::Image>(picture, tint);
    // Pictures let taps through, so that the row or button they decorate receives them.
    image.raycastTarget = false;
    return image;
}

// In the parent's rectangle, less a margin and moved by an offset.
canvas::Text& AddLabel(SceneObject& parent, const std::string& text, float size, Color color,
                       Vec2 offset = {0, 0}, Vec2 margin = {0, 0}, Vec2 alignment = Pivot::kCenter) {
    RectTransform& area = RectTransform::AddFilling(parent, "label", margin);
    area.anchoredPosition = offset;
    auto& label = area.object().AddComponent<canvas::Text>(text, size, color, alignment);
    label.raycastTarget = false;
    return label;
}

void AddNebulae(SceneObject& page) {
    AddPicture(page, "ui/glow", {0, -700}, {2600, 2600}, Color::Hex(0x33246b));
    AddPicture(page, "ui/glow", {-360, 520}, {1360, 1360}, Color::Hex(0x3b4fd8, 0.28f));
    AddPicture(page, "ui/glow", {400, -240}, {1280, 1280}, Color::Hex(0x8a45d8, 0.2f));
    AddPicture(page, "ui/glow", {-160, -880}, {1440, 1440}, Color::Hex(0xd8589f, 0.16f));
}

// Always the same stars, and the game's own random numbers are left alone.
void AddStars(SceneObject& page) {
    constexpr int kStars = 130, kStarsPerSparkle = 9;
    constexpr Vec2 kField{1100, 2200};
    std::minstd_rand generator;
    const auto next = [&generator] { return std::generate_canonical<float, 16>(generator); };
    for (int i = 0; i < kStars; ++i) {
        // Values in braces are drawn left to right, so x always takes its number before y. Adding
        // or reordering draws in this loop changes the whole sky. The field is larger than the
        // page, so stars also reach the canvas beyond its edges.
        const Vec2 position = (Vec2{next(), next()} - 0.5f) * kField;
        // Every ninth star from 0 to 126 is a sparkle, which makes 15 sparkles and 115 dots.
        const bool sparkle = i % kStarsPerSparkle == 0;
        const float width = sparkle ? Lerp(24.0f, 44.0f, next()) : Lerp(8.0f, 22.0f, next());
        AddPicture(page, sparkle ? "ui/sparkle" : "ui/star_dot", position, {width, width},
                   look::kText.WithAlpha(Lerp(0.25f, 0.7f, next())));
    }
}

// Takes the smaller ratio so that the whole page fits. A 640 by 1136 canvas gives 0.667 and 0.676,
// so the scale is 0.667; 1136 by 640 gives 1.183 and 0.381, so it is 0.381. The dialog must
// already be below a `CanvasScaler`, and the scale is worked out only here.
SceneObject& AddFittedPage(SceneObject& dialog) {
    const Vec2 room = dialog.GetComponentInParent<CanvasScaler>()->referenceResolution / kDesignResolution;
    const float scale = std::min(room.x, room.y);
    SceneObject& page = RectTransform::Add(dialog, "page", {0, 0}, kDesignResolution).object();
    page.transform().SetLocalScale({scale, scale, 1});
    return page;
}

void FillCanvas(SceneObject& dialog, Color color) {
    auto& area = dialog.AddComponent<RectTransform>();
    // With the anchors in opposite corners and no size of its own, the area follows its parent's
    // size.
    area.anchorMin = Pivot::kBottomLeft;
    area.anchorMax = Pivot::kTopRight;
    area.sizeDelta = {0, 0};
    dialog.AddComponent<canvas::Image>(color);
}

// Shares the free width equally between the links and both ends. Links of 200 and 260 leave 300 of
// 760, so each gap is 100; their centres land at -180 and 150, and the last one ends at 280, which
// is 100 short of the right edge.
void SpreadEvenly(const SceneObject& row) {
    std::vector<RectTransform*> links;
    float free = kInnerWidth;
    for (const SceneObject* child : row.children()) {
        links.push_back(child->GetComponent<RectTransform>());
        free -= links.back()->sizeDelta.x;
    }
    const float gap = free / static_cast<float>(links.size() + 1);
    float left = -kInnerWidth / 2 + gap;
    for (RectTransform* link : links) {
        link->anchoredPosition.x = left + link->sizeDelta.x / 2;
        left += link->sizeDelta.x + gap;
    }
}

}  // namespace

ConsentPage::ConsentPage(SceneObject& dialog, Backdrop backdrop, const std::string& title)
    : height_(kTopMargin) {
    const bool sky = backdrop == Backdrop::Sky;
    FillCanvas(dialog, sky ? kNight : look::kDimmer);
    SceneObject& page = AddFittedPage(dialog);
    if (sky) {
        AddNebulae(page);
        AddStars(page);
    }

    // The logo's top is 200 + 122 = 322 above the panel. Moving the panel down by half of that,
    // 161, centres the two as one group.
    const float drop = sky ? (kLogoRise + kLogoSize.y / 2) / 2 : 0;
    panel_ = RectTransform::Add(page, "panel", {0, -drop}, {kPanelWidth, 0});
    SceneObject& panel = panel_->object();
    panel.AddComponent<canvas::Image>("ui/panel");
    if (sky)
        AddPicture(panel, "brand/logo", {0, kLogoRise + kLogoSize.y / 2}, kLogoSize, Colors::kWhite,
                   Pivot::kTop);
    // The plate rises 136 / 2 - 16 = 52 above the panel's edge and hangs 84 below it. That is
    // `kTopMargin`, so the first row starts just under the plate.
    const auto& plate = AddPicture(panel, "ui/panel_title", {0, kTitleSize.y / 2 - 16}, kTitleSize,
                                   Colors::kWhite, Pivot::kTop);
    AddLabel(plate.object(), title, 60, look::kText, {0, 7});
}

void ConsentPage::AddIllustration() {
    AddRow("illustration", kIllustrationSize, 0).AddComponent<canvas::Image>("illustrations/consent");
}

canvas::Text& ConsentPage::AddText(const std::string& text, int lines, float size, Vec2 alignment) {
    // The line count only sets the height of the box; a text that wraps into more lines does not
    // make it grow.
    const float height = static_cast<float>(lines) * size * TextStyle().lineHeight + 2 * kTextMargin.y;
    SceneObject& box = AddRow("text", {kInnerWidth, height}, kGap);
    box.AddComponent<canvas::Image>("ui/panel_inset");
    canvas::Text& label = AddLabel(box, text, size, look::kText, {0, 0}, kTextMargin, alignment);
    label.style.weight = FontWeight::Medium;
    return label;
}

canvas::Button& ConsentPage::AddLink(std::string name, const std::string& text) {
    constexpr float kSize = 30;
    // `AddRow` clears `linkRow_`, and the assignment then sets it to the new row. Any other row
    // added later clears it again, so the next link opens a fresh row.
    if (!linkRow_) linkRow_ = AddRow("links", {kInnerWidth, kLinkRowHeight}, 0);
    // The tap area is wider than the measured text by one gap, while the underline keeps the
    // text's own width.
    const float width = TextLayout(text, {.size = kSize}).area().width();
    SceneObject& link =
        RectTransform::Add(*linkRow_, std::move(name), {0, 0}, {width + kGap, kLinkRowHeight}).object();
    link.AddComponent<canvas::Text>(text, kSize, kLink);
    RectTransform::Add(link, "underline", {0, -kSize * 0.65f}, {width, 2})
        .object()
        .AddComponent<canvas::Image>(kLink.WithAlpha(0.6f));
    // Each new link changes the gaps, so the earlier ones are moved as well.
    SpreadEvenly(*linkRow_);
    return link.AddComponent<canvas::Button>();
}

canvas::Toggle& ConsentPage::AddToggle(std::string name, const std::string& text,
                                       const std::string& smallPrint) {
    constexpr float kIndent = kCheckboxSize.x + kGap;
    SceneObject& row = AddRow(std::move(name), {kInnerWidth, kToggleHeight}, kGap / 2);
    // Invisible, but it gives the row a surface to tap, since the pictures and labels on it let
    // taps through.
    row.AddComponent<canvas::Image>(Colors::kClear);
    AddPicture(row, "ui/checkbox_off", {0, 0}, kCheckboxSize, Colors::kWhite, Pivot::kLeft);
    auto& tick = AddPicture(row, "ui/checkbox_on", {0, 0}, kCheckboxSize, Colors::kWhite, Pivot::kLeft);

    // The margin of 50 on both sides and the shift by 50 add up: the label starts 100 from the
    // left, past the checkbox and a gap, and still ends at the row's right edge.
    const Vec2 margin{kIndent / 2, 0};
    AddLabel(row, text, 36, look::kText, {margin.x, smallPrint.empty() ? 2 : 19}, margin, Pivot::kLeft);
    if (!smallPrint.empty())
        AddLabel(row, smallPrint, 28, look::kMutedText, {margin.x, -21}, margin, Pivot::kLeft);

    auto& toggle = row.AddComponent<canvas::Toggle>();
    toggle.checkmark = tick;
    return toggle;
}

canvas::Button& ConsentPage::AddButton(std::string name, const std::string& text) {
    constexpr float kSize = 58, kLift = 10;
    SceneObject& face = AddRow(std::move(name), kButtonSize, kGap);
    face.AddComponent<canvas::Image>("ui/button_primary");
    // The shadow is the same text 4 lower, added first so that the white one lies over it.
    AddLabel(face, text, kSize, look::kTextShadow, {0, kLift - 4});
    AddLabel(face, text, kSize, Colors::kWhite, {0, kLift});
    return face.AddComponent<canvas::Button>();
}

// Places a row and moves the fill mark. The first row, an illustration 240 high without a gap,
// starts at 84 and ends at 324, so the panel becomes 380 high; a text after it starts at 344.
// Offsets are negative because y points up.
SceneObject& ConsentPage::AddRow(std::string name, Vec2 size, float gapAbove) {
    linkRow_ = nullptr;
    const float top = height_ + gapAbove;
    height_ = top + size.y;
    panel_->sizeDelta.y = height_ + kBottomMargin;
    return RectTransform::Add(panel_->object(), std::move(name), {0, -top}, size, Pivot::kTop).object();
}

}  // namespace pinloop
