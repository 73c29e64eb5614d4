/*
 * Lays out the backdrop once: a vertical gradient, three coloured glows, and scattered dots and
 * sparkles, all under one "Sky" object. Its parts are placed for the design's view size, and
 * ViewCover then scales the whole to the real view. The camera's low depth puts the sky behind
 * whatever cameras of greater depth draw.
 */
#include "screens/scenery/night_sky.h"

#include <random>

#include "engine/render/camera.h"
#include "ui/layout/member.h"
#include "ui/layout/widgets.h"

namespace pinloop {
namespace {

constexpr float kCameraDepth = -10;
constexpr float kSkyZ = 40;
constexpr Color kZenith = Color::Hex(0x090d2b), kMidSky = Color::Hex(0x161a4d),
                kHorizon = Color::Hex(0x33246b);
constexpr Color kColdStar = Color::Hex(0xbfe3ff);
constexpr int kStarCount = 90, kSparkleCount = 7;
// In shares of the view. Sparkles keep to the sides, where they pass neither for an arrow nor for part of a
// text.
constexpr Rect kWholeSky{{-0.5f, -0.5f}, {0.5f, 0.5f}};
constexpr std::array kSkyMargins{Rect{{-0.48f, -0.15f}, {-0.445f, 0.35f}},
                                 Rect{{0.445f, -0.15f}, {0.48f, 0.35f}}};

struct Nebula {
    Vec2 at;
    float width;
    Color color;
};

constexpr std::array kNebulae{Nebula{{-4.5f, 5}, 17, Color::Hex(0x3b4fd8, 0.22f)},
                              Nebula{{5, -3}, 16, Color::Hex(0x8a45d8, 0.2f)},
                              Nebula{{-2, -11}, 18, Color::Hex(0xd8589f, 0.16f)}};

// Scales a picture of the design's size until it covers the camera's view.
class ViewCover final : public Component {
public:
    explicit ViewCover(Camera& camera) : camera_(camera) {}

private:
    void Update() override {
        // The larger ratio serves both axes, which keeps the pictures' proportions and leaves no
        // bare edge. A view 1.2 times as wide as the design but equally high gives 1.2, and the
        // surplus height falls outside the view. Worked out each frame, so a resized view is
        // covered as well.
        const Vec2 fit = camera_->screenExtents().size() / look::kViewSize;
        transform().SetLocalScale({Vec2(std::max(fit.x, fit.y)), 1});
    }

    Ref<Camera> camera_;
};

Mesh Gradient() {
    const Vec2 corner = look::kViewSize / 2.0f;
    Mesh mesh;
    mesh.AddQuad({-corner, {corner.x, 0}});
    mesh.AddQuad({{-corner.x, 0}, corner});
    // Four colours for each quad, in the order in which the quads were added: the lower one runs
    // from horizon to middle, the upper one from middle to zenith. Both have kMidSky where they
    // meet, so no seam shows.
    mesh.colors = {kHorizon, kHorizon, kMidSky, kMidSky, kMidSky, kMidSky, kZenith, kZenith};
    return mesh;
}

// All stars draw from one sequence, so one more or one fewer draw anywhere moves every star after
// it.
void AddStars(SceneObject& sky) {
    // A source of its own gives the same sky in every engine scene and every run.
    std::mt19937 source(12);  // NOLINT(cert-msc32-c, cert-msc51-cpp)
    // The standard fixes the numbers mt19937 gives, but not what its distributions make of them,
    // so a plain division keeps the sky the same with any standard library. Both ends of the range
    // can occur.
    const auto between = [&source](float min, float max) {
        return Lerp(min, max, static_cast<float>(source()) / static_cast<float>(std::mt19937::max()));
    };
    const auto add = [&](std::string_view picture, Rect zone, float minWidth, float maxWidth) -> Sprite& {
        // Braces evaluate x before y. As arguments of a function call the two draws could come in
        // either order, and the sky would depend on the compiler.
        const Vec2 at{between(zone.min.x, zone.max.x), between(zone.min.y, zone.max.y)};
        return AddPicture(sky, "star", picture, {at * look::kViewSize, 0}, between(minWidth, maxWidth));
    };
    for (int i = 0; i < kStarCount; ++i) {
        Sprite& star = add("ui/star_dot", kWholeSky, 0.1f, 0.28f);
        star.color.a = between(0.2f, 0.7f);
    }
    for (int i = 0; i < kSparkleCount; ++i) {
        // The sides take turns, so of seven sparkles four stand on the left and three on the
        // right. Numbers 0, 3 and 6 get the cold colour.
        add("ui/sparkle", kSkyMargins[i % 2], 0.3f, 0.55f).color =
            (i % 3 == 0 ? kColdStar : look::kText).WithAlpha(0.55f);
    }
}

}  // namespace

Camera& AddNightSky() {
    SceneObject& holder = SceneObject::Create("Main Camera");
    holder.tag = Camera::kMainTag;
    holder.transform().SetLocalPosition({0, 0, Member::kCameraZ});
    auto& camera = holder.AddComponent<SpriteCamera>();
    camera.depth = kCameraDepth;

    SceneObject& sky = SceneObject::Create("Sky");
    sky.transform().SetLocalPosition({0, 0, kSkyZ});
    sky.AddComponent<ViewCover>(camera);
    sky.AddComponent<MeshRenderer>(Gradient());
    for (const Nebula& nebula : kNebulae) {
        AddPicture(sky, "nebula", "ui/glow", {nebula.at, 0}, nebula.width).color = nebula.color;
    }
    AddStars(sky);
    return camera;
}

}  // namespace pinloop
