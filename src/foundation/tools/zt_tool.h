// Physical lengths on the screen, seeded random numbers, small texture and colour tools, and outline meshes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "foundation/geometry/byte_grid.h"

namespace pinloop {

class Camera;
class CanvasScaler;
class OverlayTexture;

// Where a band lies, seen along its path: across it, to its right (`Inner`) or to its left (`Outer`).
enum class LineOffset { Centered, Inner, Outer };

class ZTTool final {
public:
    struct Metrics {
        Vec2i pixels;
        float xdpi, ydpi;
    };

    // Read anew each time, because the window that stands for the phone can be resized.
    static Metrics DisplayMetrics();
    static float GetScreenDPI();
    static Vec2 GetScreenPixelSize();
    // All three fail an assertion and give -1 without a camera.
    static float ConvertPixelToMillimeter(const Camera* camera, float pixel);
    static float ConvertPixelToWorldLength(const Camera* camera, float pixel);
    static float ConvertMillimeterToWorldLength(const Camera* camera, float millimeter);
    // Screen pixels per unit of the scaler's reference resolution.
    static float GetRateCanvasPixel(const CanvasScaler* scaler);

    static bool UseSeed();
    static void SetUseSeed(bool useSeed);
    static int32_t Seed();
    // Also switches `Rand` to the seeded generator.
    static void SetSeed(int32_t seed);
    // In [min, max).
    static int Rand(int min, int max);
    // One step of the linear congruential generator; gives 0 to 32767.
    static int MS_Rand(int32_t& seed);
    // Both ends included, in random order, until `action` gives false.
    static void ExecuteForEachRandomIndex(int beginIndex, int endIndex,
                                          const std::function<bool(int)>& action);
    // In [0, max), and always the same on one device.
    static int GetUniqueIndex(int max);

    static std::shared_ptr<Texture> CreateDummyTexture(int width, int height, Color color);
    // Shows the picture in the bottom left corner, `screenScaleHeight` of the screen tall.
    static OverlayTexture& MakeOverlayTexture(PictureRef texture, float screenScaleHeight);
    // Scales the textures into a grid, first row at the top. Those beyond the grid are left out.
    static void MergeTexture2D(Texture& target, std::span<const Texture* const> textures, int xCount,
                               int yCount);
    static void ConvertToNonTransparent(Texture& target);
    // 0xAARRGGBB.
    static Color32 UIntToColor(uint32_t color);
    static uint32_t ColorToUInt(Color32 color);

    // A band along the path, whose picture repeats `uvScale` times for each unit of its rounded length. A
    // closed path repeats its first point at the end.
    static Mesh CreateLineMesh(std::span<const Vec3> pos, float lineWidth, float uvScale, bool flipY,
                               bool closed, LineOffset offset);
    // Cuts each right-angled corner of a closed path with three points.
    static std::vector<Vec3> MakeRound(std::span<const Vec3> path, float radius);
    static Mesh CreateBoundMeshFromRect(const Rect& rect, float lineWidth, float radius, float uvScale,
                                        LineOffset offset);
    // The outlines of the shapes that the blocks form, then those of their holes. `border` has no effect.
    // Throws `std::out_of_range` for a negative coordinate.
    static Mesh CreateBoundMeshFromBlocks(std::span<const Point> blocks, float blockSize, float border,
                                          float round, float lineWidth, float lineUVScale,
                                          LineOffset outsideLineOffset, LineOffset insideLineOffset);

    static ByteGrid CreateBitMapFromBlocks(std::span<const Point> blocks, uint8_t posVal, uint8_t negVal,
                                           int xmax, int ymax);
    // Gives each connected region of `data` one label in `labels`, which starts empty, and returns the
    // largest; not every smaller one occurs. Throws `std::overflow_error` when the scan needs more than 255.
    static int ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax,
                                          bool use8Way);
    // The labels beside and above `cur`, where a scan from the top left has been: with and without diagonals.
    static std::set<uint8_t> Get5Neighbors(const ByteGrid& grid, Point cur);
    static std::set<uint8_t> Get3Neighbors(const ByteGrid& grid, Point cur);
    // 0 outside the grid.
    static uint8_t Grid(const ByteGrid& grid, Point p) { return grid.Contains(p) ? grid.At(p) : 0; }
    static uint8_t Grid(const ByteGrid& grid, int x, int y) { return Grid(grid, {x, y}); }
    // A bit for each cell of the 2 x 2 window that equals `v`, counter-clockwise from (x, y).
    static int MarchingSquareVal(const ByteGrid& data, int x, int y, uint8_t v);
    // The lowest, then leftmost, cell of that value; (-1, -1) when there is none.
    static Point FindFirstOccurance(const ByteGrid& grid, uint8_t val);
    // The windows round the region, counter-clockwise and with the first repeated at the end.
    static std::optional<std::vector<Point>> CreateEdgePointsForLabel(const ByteGrid& labels, int labelIndex);
    static void Print(const ByteGrid& board);
};

}  // namespace pinloop
