// Orthographic cameras. They look along +z and never turn.
#pragma once

#include "engine/render/picture.h"
#include "engine/render/view.h"

namespace pinloop {

class Camera : public View {
public:
    static constexpr const char* kMainTag = "MainCamera";

    // The first enabled camera whose object is tagged `kMainTag`, or null.
    static Camera* Main();

    // The view in world units, relative to the camera.
    virtual Rect screenExtents() const;
    Rect worldRect() const final { return screenExtents().Moved(Vec2(transform().position())); }
    float drawOrder() const final { return depth; }

    // Draws the view into `target` now, also when the camera is disabled. The view takes the target's shape,
    // so a square texture shows an undistorted square of the world.
    void RenderTo(Texture& target) const;

    // Half the view's height.
    float orthographicSize = 5;
    float depth = 0;

protected:
    // The pixels that the view fills: the screen's, or the texture's while it renders into one.
    Vec2 targetSize() const;

private:
    mutable std::optional<Vec2> renderTargetSize_;
};

// The sprite toolkit's camera: it is set up for a design resolution and adapts to the real one.
class SpriteCamera final : public Camera {
public:
    enum class Origin { BottomLeft, Center };
    enum class AutoScale {
        None,        // One design pixel is one screen pixel.
        FitWidth,    // The design's width fills the screen.
        FitHeight,   // The design's height fills the screen.
        FitVisible,  // The whole design is visible, and more on one axis.
        Fill,        // The design covers the screen and is cut on one axis.
        StretchToFit,
    };

    // Shows the design at the scale that its art is drawn for.
    SpriteCamera() { orthographicSize = nativeResolution.y / kPixelsPerUnit / 2; }

    // The camera whose settings apply: `inheritFrom`, or this one.
    const SpriteCamera& settings() const { return inheritFrom ? *inheritFrom : *this; }
    // Screen pixels per design pixel.
    Vec2 scale() const;
    Rect screenExtents() const override;

    // `orthographicSize` is half of this design's height.
    Vec2 nativeResolution = kDesignResolution;
    Origin origin = Origin::Center;
    AutoScale autoScale = AutoScale::FitVisible;
    Ref<SpriteCamera> inheritFrom;
};

}  // namespace pinloop
