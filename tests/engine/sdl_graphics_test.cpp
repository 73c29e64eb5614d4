/*
 * Writes bands of colour into a texture page on the real SDL device and reads them back through a
 * captured draw list. Fill uploads a band, Show draws one small column for each page row asked
 * for, and Columns picks a colour from each column. The fixture owns the window, while the test
 * creates the graphics, because it has to skip when no window could be opened.
 */
#include <SDL.h>

#include "engine/backend/sdl_graphics.h"
#include "engine/render/draw_list.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

constexpr Vec2i kPageSize{64, 64};
constexpr int kColumn = 4;

// The window's device on SDL's offscreen display, which needs no screen.
class SdlGraphicsTest : public testing::Test {
protected:
    SdlGraphicsTest() {
        // The hint has to be set before the video subsystem starts, which is when SDL picks its
        // driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window_ = SDL_CreateWindow("test", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        }
    }
    ~SdlGraphicsTest() override {
        // The graphics work on the window, so they go first, then the window, then the video
        // subsystem.
        graphics_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void Fill(int page, int top, int rows, Color color) {
        graphics_->UpdatePage(page, {0, top}, Bitmap({kPageSize.x, rows}, Color32::From(color)));
    }

    // A column of the capture for each row of the page, showing that row's middle.
    Bitmap Show(int page, const std::vector<int>& rows) {
        DrawList list;
        list.size = {kColumn * static_cast<int>(rows.size()), kColumn};
        // The index count is still 0 here and is filled in after the loop, once every column has
        // added its six indices.
        list.batches.push_back({page, Blend::Alpha, {{0, 0}, Vec2(list.size)}, 0, 0});
        for (size_t i = 0; i < rows.size(); ++i) {
            const float left = static_cast<float>(i * kColumn), right = left + kColumn;
            // Half a row is added to hit the row's middle, so that no neighbouring row blends in:
            // row 6 gives 6.5 / 64.
            const float v = (static_cast<float>(rows[i]) + 0.5f) / static_cast<float>(kPageSize.y);
            const auto first = static_cast<int>(list.vertices.size());
            for (const Vec2& corner :
                 {Vec2(left, 0), Vec2(right, 0), Vec2(right, kColumn), Vec2(left, kColumn)})
                list.vertices.push_back({corner, Color32::From(Colors::kWhite), {0.5f, v}});
            // Two triangles that share the first and third corners make up the rectangle.
            list.indices.insert(list.indices.end(),
                                {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        list.batches.back().indexCount = list.indices.size();
        return graphics_->Capture(list);
    }

    static std::vector<Color> Columns(const Bitmap& shot) {
        std::vector<Color> colors;
        // Samples at x 2, 6, 10 and so on, in the middle of each column and away from its edges.
        for (int x = kColumn / 2; x < shot.size.x; x += kColumn)
            colors.push_back(shot.At(x, kColumn / 2).ToColor());
        return colors;
    }

    SDL_Window* window_ = nullptr;
    WindowState state_;
    std::unique_ptr<SdlGraphics> graphics_;
};

TEST_F(SdlGraphicsTest, APageKeepsWhatWasWrittenAsItGrowsDownwards) {
    if (!window_) GTEST_SKIP() << "no offscreen display: " << SDL_GetError();
    graphics_ = std::make_unique<SdlGraphics>(window_, state_);
    const int page = graphics_->CreatePage(kPageSize);

    Fill(page, 0, 4, Colors::kRed);
    Fill(page, 4, 4, Colors::kGreen);
    EXPECT_THAT(Columns(Show(page, {1, 6})), testing::ElementsAre(Colors::kRed, Colors::kGreen));

    // Rows 40 to 59 are written before rows 20 to 23, so uploads need not go from top to bottom,
    // and rows written earlier must survive the growth.
    Fill(page, 40, 20, Colors::kBlue);
    Fill(page, 20, 4, Colors::kWhite);
    EXPECT_THAT(Columns(Show(page, {1, 6, 21, 50})),
                testing::ElementsAre(Colors::kRed, Colors::kGreen, Colors::kWhite, Colors::kBlue));
}

}  // namespace
}  // namespace pinloop
