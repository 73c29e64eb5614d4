// The part of `ZTTool` that measures the screen and turns pixels into millimetres and world lengths.
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tools/zt_tool.h"

namespace pinloop {
namespace {

constexpr float kMillimetersPerInch = 25.4f;
constexpr float kDefaultDpi = 160;
constexpr float kNoCamera = -1;

bool HasCamera(const Camera* camera) { return Debugger::Assert(camera != nullptr, "Camera is null"); }

// At the default 160 dots per inch this is about 6.3 pixels.
float PixelsPerMillimeter() { return ZTTool::GetScreenDPI() / kMillimetersPerInch; }

}  // namespace

ZTTool::Metrics ZTTool::DisplayMetrics() {
    return {{Screen::Width(), Screen::Height()}, Screen::Dpi(), Screen::Dpi()};
}

float ZTTool::GetScreenDPI() {
    if (const float dpi = DisplayMetrics().ydpi; dpi != 0) return dpi;
    Log::Info("This device is not supported. Default DPI Return.");
    return kDefaultDpi;
}

Vec2 ZTTool::GetScreenPixelSize() { return Screen::Size(); }

float ZTTool::ConvertPixelToMillimeter(const Camera* camera, float pixel) {
    return HasCamera(camera) ? pixel / PixelsPerMillimeter() : kNoCamera;
}

float ZTTool::ConvertPixelToWorldLength(const Camera* camera, float pixel) {
    // World height per screen pixel, times the pixels: with 10 units over 2000 pixels, 100 pixels
    // are 0.5.
    return HasCamera(camera) ? camera->screenExtents().height() / Screen::Size().y * pixel : kNoCamera;
}

float ZTTool::ConvertMillimeterToWorldLength(const Camera* camera, float millimeter) {
    // First to pixels, then to the world. A missing camera still gives -1, as nothing is scaled
    // afterwards.
    return ConvertPixelToWorldLength(camera, PixelsPerMillimeter() * millimeter);
}

float ZTTool::GetRateCanvasPixel(const CanvasScaler* scaler) {
    if (!Debugger::Assert(scaler != nullptr, "ZTTool.GetRateCanvasPixel - CanvasScaler value is null."))
        return 1;
    // The result is not used: with another match value the rate is still computed as below.
    Debugger::Assert(scaler->matchWidthOrHeight == 1,
                     "ZTTool.GetRateCanvasPixel - matchWidthOrHeight is not 1f.");
    const Vec2 rate = Screen::Size() / scaler->referenceResolution;
    // Portrait and square screens go by height, landscape ones by width. A screen of 1080 x 2160
    // with a reference of 720 x 1280 gives 2160 / 1280 = 1.6875.
    return Screen::Height() >= Screen::Width() ? rate.y : rate.x;
}

}  // namespace pinloop
