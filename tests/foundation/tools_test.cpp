/*
 * Pins down the small helpers of the foundation: singletons, containers, access to members by
 * name, text coding, random numbers, unit conversion and textures. Most expectations are fixed
 * values that follow from a formula, so a change of rounding, range ends or byte order shows up
 * here. Tests that need a world, a screen or the log use the game fixture, and the purely
 * computational ones do without it.
 */
#include "engine/render/camera.h"
#include "engine/render/gui.h"
#include "foundation/containers/circular_quene.h"
#include "foundation/containers/scene_singleton.h"
#include "foundation/extensions/scene_object_ext.h"
#include "foundation/extensions/string_ext.h"
#include "foundation/extensions/transform_ext.h"
#include "foundation/tools/ms_random.h"
#include "foundation/tools/zt_tool.h"
#include "support/game_test.h"

namespace pinloop {
namespace {

using testing::ElementsAre;
using ToolsTest = GameTest;

class Only final : public SceneSingleton<Only> {};

TEST_F(ToolsTest, ASceneSingletonIsMadeOnDemandAndHasNoTwin) {
    const Only& first = Only::Instance();
    EXPECT_EQ(first.name(), "Temp Instance of Only");
    // The second component removes itself and leaves its object in the world, so the reference
    // turns false while "twin" can still be found.
    const Ref<Only> twin = SceneObject::Create("twin").AddComponent<Only>();
    Step();
    EXPECT_FALSE(twin);
    EXPECT_TRUE(first.IsValid() && World::Find("twin"));
    EXPECT_EQ(Logged("Destory for "), 1);
}

TEST(CircularQueneTest, DropsItsOldestAndPopsItsNewest) {
    // With room for two, adding 3 pushes out 1. Popping then takes from the newest end, 3 before
    // 2, and an empty list throws.
    CircularQuene<int> list(2);
    for (const int item : {1, 2, 3}) list.Add(item);
    EXPECT_EQ(list.Pop(), 3);
    EXPECT_EQ(list.Pop(), 2);
    EXPECT_THROW(list.Pop(), std::out_of_range);
}

TEST_F(ToolsTest, MembersAreReachedByName) {
    Transform& transform =
        SceneObjectExt::GetOrCreateSceneObjectWithName(SceneObject::Create("a"), "b").transform();
    ObjectExt::SetPropValue(transform, "localPosition", Vec3(1, 2, 3));
    TransformExt::AddLocalPositionY(transform, 5);
    // The parent stands at the origin, so the world position equals the local one: y is 2 + 5 = 7.
    EXPECT_EQ(ObjectExt::GetPropValue<Vec3>(Object("a/b").transform(), "position"), Vec3(1, 7, 3));
    EXPECT_THROW(ObjectExt::SetPropValue(transform, "screenPosition", Vec3()), std::invalid_argument);
    // A refused member and a wrong type are told apart by the exception: invalid_argument for the
    // one, bad_any_cast for the other.
    EXPECT_THROW(ObjectExt::GetPropValue<int>(transform, "position"), std::bad_any_cast);

    const std::vector<Any> mixed{1, 2, "three"};
    int sum = 0;
    // Elements are cast one at a time, so 1 and 2 have already been added when "three" throws.
    EXPECT_THROW(AotSafe::ForEach<int>(&mixed, [&](int value) { sum += value; }), std::bad_any_cast);
    EXPECT_EQ(sum, 3);
}

TEST(StringExtTest, Base64QueriesAndWildcards) {
    // The cases cover empty text, a length that needs padding (five bytes become eight characters
    // with one "=") and a surrogate pair, which takes four of the six UTF-16 bytes in the last
    // row.
    const std::tuple<const char*, Encoding, const char*> codings[] = {
        {"", Encoding::Utf8, ""},
        {"é!?x", Encoding::Utf8, "w6khP3g="},
        {"a😀", Encoding::Utf16LittleEndian, "YQA92ADe"}};
    for (const auto& [text, encoding, base64] : codings) {
        EXPECT_EQ(StringExt::Base64Encode(text, encoding), base64);
        EXPECT_EQ(StringExt::Base64Decode(base64, encoding), text);
    }
    // In turn: a length that is no multiple of four, too much padding, padding before the end, and
    // a character outside the alphabet.
    for (const char* bad : {"abc", "a===", "ab=c", "ab*c"}) EXPECT_FALSE(StringExt::Base64Decode(bad)) << bad;
    EXPECT_TRUE(StringExt::IsBase64String(" YWJj "));
    // The last value of a repeated key wins, and a part without "=" is dropped.
    EXPECT_THAT(StringExt::parseQueryString("a=1&b=2&a=3&c"),
                ElementsAre(testing::Pair("a", "3"), testing::Pair("b", "2")));

    // A pattern has to cover the whole text and ignores case. "?" stands for exactly one
    // character, a line break included, "*" also for none, and a dot only for itself.
    const std::tuple<const char*, const char*, bool> matches[] = {{"Hello", "h*o", true},
                                                                  {"Hello", "h?o", false},
                                                                  {"a\nb", "a?b", true},
                                                                  {"axb", "a.b", false},
                                                                  {"", "*", true}};
    for (const auto& [text, pattern, expected] : matches)
        EXPECT_EQ(StringExt::Like(text, pattern), expected) << pattern;
}

TEST_F(ToolsTest, TheSeededGeneratorGivesItsKnownSequence) {
    int32_t own = 0;
    // From seed 0 the state becomes 2531011, and its upper half, 2531011 / 65536, is 38.
    EXPECT_EQ(ZTTool::MS_Rand(own), 38);
    ZTTool::SetSeed(0);
    // An empty range draws nothing: after both calls the seed has moved only one step, to 2531011.
    // The 8 below is 38 modulo 10, so the upper bound is excluded.
    EXPECT_EQ(ZTTool::Rand(5, 5), 5);
    EXPECT_EQ(ZTTool::Rand(0, 10), 8);
    EXPECT_EQ(ZTTool::Seed(), 2531011);

    std::vector<int> visited;
    // Both ends are included here, unlike in Rand. The callback returns true because the indices
    // are above zero, and with that answer the walk reaches all four, in an order that is left
    // open.
    ZTTool::ExecuteForEachRandomIndex(3, 6, [&](int index) { return visited.emplace_back(index) > 0; });
    EXPECT_THAT(visited, testing::UnorderedElementsAre(3, 4, 5, 6));
}

TEST_F(ToolsTest, LengthsConvertThroughTheDensityAndTheCamera) {
    backend().SetScreenSize({500, 1000});
    // A density of 0 makes the conversion fall back to 160 dots per inch, so 160 pixels are one
    // inch, 25.4 mm. At 0.01 units a pixel, which is 10 units over the height of 1000, the same
    // length is 1.6 units.
    backend().windowState.dpi = 0;
    const auto* camera = &SceneObject::Create("cam").AddComponent<Camera>();
    EXPECT_FLOAT_EQ(ZTTool::ConvertPixelToMillimeter(camera, 160), 25.4f);
    EXPECT_FLOAT_EQ(ZTTool::ConvertMillimeterToWorldLength(camera, 25.4f), 1.6f);
    EXPECT_EQ(ZTTool::ConvertPixelToWorldLength(nullptr, 1), -1);
    EXPECT_EQ(Logged("Camera_is_null"), 1);
}

TEST_F(ToolsTest, TexturesMergeFromTheTopAndShowInTheCorner) {
    const auto red = ZTTool::CreateDummyTexture(3, 3, Colors::kRed),
               blue = ZTTool::CreateDummyTexture(1, 5, Colors::kBlue);
    const auto target = std::make_shared<Texture>(2, 2);
    ZTTool::MergeTexture2D(*target, std::array<const Texture*, 3>{red.get(), blue.get(), blue.get()}, 2, 2);
    std::vector<uint32_t> packed;
    for (const Color32 pixel : target->pixels()) packed.push_back(ZTTool::ColorToUInt(pixel));
    // Values read as alpha, red, green, blue, and the list starts with the bottom row. Red and
    // blue fill the top row and so come last; the third image starts the bottom row, and the cell
    // without an image is 0.
    EXPECT_THAT(packed, ElementsAre(0xFF0000FF, 0, 0xFFFF0000, 0xFF0000FF));

    backend().SetScreenSize({10, 20});
    ZTTool::MakeOverlayTexture(red, 0.25f);
    Step();
    const Bitmap shot = Screenshot();
    // A quarter of the height of 20 is 5, so the square image covers columns 0 to 4 and column 5
    // shows the background.
    EXPECT_EQ(shot.At(4, 15), ZTTool::UIntToColor(0xFFFF0000));
    EXPECT_EQ(shot.At(5, 15), Color32::From(Colors::kBlack));
}

using MSRandomTest = GameTest;

TEST_F(MSRandomTest, ASeedGivesOneSequenceAndAnEmptyRangeItsLowerBound) {
    MSRandom random(0);
    // The raw draws from seed 0 are 38, 7719 and 21238. They give 5 + 38 % 10 = 13, then the plain
    // 7719, then 21238 % 1000 = 238.
    EXPECT_EQ(random.Next(5, 15), 13);
    EXPECT_EQ(random.RandomTable(), 7719);
    EXPECT_EQ(random.Next(1000), 238);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_THAT(Errors(), testing::IsEmpty());
    // Equal bounds are accepted silently, whereas reversed ones log an error and still give the
    // lower bound.
    EXPECT_EQ(random.Next(4, 2), 4);
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace pinloop
