// Finding, reading and operating the elements of a small stage.
#include "automation/elements/element.h"

#include "automation/driver.h"
#include "automation/elements/element_id.h"
#include "automation/elements/sticky.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"

namespace pinloop {
namespace {

using namespace canvas;
using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

// Builds a small stage out of one canvas and one world object, sends automation commands to it and
// compares the replies. A row given to the driver holds a command, its parameters, the expected
// value and, where the command is to be refused, the status 13. Parameters are pieces of JSON
// without the outer braces: the driver turns an object's name into such a piece naming the
// element, and a test appends the rest after a comma. Rows act on the same live stage, so a later
// row can depend on what an earlier one clicked or wrote.
constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Holds the stage the element tests share. The canvas side has a label, a toggle, a text field and
// an inactive button under one group; the world side has a camera and a sign. Positions and names
// are repeated as literal numbers and strings in the expected replies, so moving or renaming an
// object here changes those too.
class ElementTest : public UnstartedGameTest {
protected:
    ElementTest() {
        Start(Driver::StartServer);
        // Without a scaler a unit is a pixel of the 540 by 960 screen.
        SceneObject& ui = SceneObject::Create("ui");
        ui.AddComponent<Canvas>();
        // The group fills the canvas, so offsets inside it count from the corner of the screen.
        SceneObject& group = RectTransform::AddFilling(ui, "group").object();
        // Starts 30 pixels left of the screen. The attribute test expects its "displayed" to be
        // false for all that it is active.
        Add(group, "label", {-30, -100}).AddComponent<Text>("ab");
        // The space and the brackets are deliberate material for the page source, where they
        // cannot stand in a tag name.
        Add(group, "Panel (1)", {10, -20}).AddComponent<Toggle>();
        Add(group, "field", {10, -200}).AddComponent<InputField>();
        // Inactive from the start, yet a search by name has to find it; the page source has to
        // leave it out.
        Add(group, "hidden", {10, -300}).AddComponent<Button>().object().SetActive(false);
        // A fixed guid makes the id of this object predictable: "RVQ-" followed by the guid.
        Object("Panel (1)").AddComponent<Sticky>(kGuid);
        // Two objects share the tag, so a search for one must settle on the label and a search for
        // many must list the label before the field.
        Object("label").tag = Object("field").tag = "words";

        SceneObject& world = SceneObject::Create("world");
        world.AddComponent<SpriteCamera>();
        // With the camera at the origin the sign is drawn at (360, 300) of the 540 by 960 screen:
        // 45 pixels to a unit give 270 + 2 * 45 and, counted from the top, 480 - 4 * 45.
        world.AddChild("sign", {2, 4, 0}).AddComponent<TextMesh>("hello");
    }

    // Adds a 100 by 40 rectangle whose top left corner lies at the offset. Y points up here, so a
    // place further down is negative, while replies count downwards: {-30, -100} is reported as x
    // -30, y 100. The returned object lets a caller chain AddComponent.
    static SceneObject& Add(SceneObject& parent, std::string name, Vec2 fromTopLeft) {
        return RectTransform::Add(parent, std::move(name), fromTopLeft, {100, 40}, Pivot::kTopLeft).object();
    }

    // Texts go in unescaped, so a selector must not hold quotes or backslashes. The flag becomes a
    // bare true or false.
    static std::string Search(const std::string& strategy, const std::string& selector,
                              bool multiple = false) {
        return fmt::format(R"("strategy":"{}","selector":"{}","multiple":{})", strategy, selector, multiple);
    }

    // The doubled braces are fmt's escape for single ones; the result reads {"ELEMENT":"..."}
    // around the instance id.
    static std::string Found(const Component& element) {
        return fmt::format(R"({{"ELEMENT":"{}"}})", element.instanceId());
    }

    // Members are built before the constructor's body runs, so the driver exists by the time the
    // game starts.
    Driver driver{*this};
};

// Needs no stage, as both functions work on the text alone. An id without a colon stands for the
// Transform, and an index such as [2] is cut from the component. If nothing is left after the
// colon, as in "a:" or "a:[1]", the component part repeats the object part.
TEST(ElementIdTest, SplitsIntoObjectAndComponent) {
    const std::array<std::string, 3> cases[] = {
        {"RVQ-UNSAFE-1-2:Button", "RVQ-UNSAFE-1-2", "Button"},
        {"42", "42", "Transform"},
        {"a:", "a", "a"},
        {":a:b:Text[2]", "a", "Text"},
        {"a:b:", "a", "b:"},
        {"a:[1]", "a", "a"},
        {"", "", "Transform"},
    };
    for (const auto& [id, object, component] : cases) {
        EXPECT_EQ(ElementId::ObjectPart(id), object) << id;
        EXPECT_EQ(ElementId::ComponentPart(id), component) << id;
    }
}

TEST_F(ElementTest, FindsByEveryStrategy) {
    // A plain name resolves to the Transform, so that is the id expected when no component is
    // named.
    const std::string label = Found(Object("label").transform());
    // Expected for "label:Text" and "label:Graphic" alike: a base type in the selector finds the
    // derived component.
    const std::string text = Found(*Object("label").GetComponent<Text>());
    const std::string field = Found(Object("field").transform());
    const std::string sign = Found(Object("sign").transform());
    const std::string find = "FindElement";
    // A search for one element that finds nothing is refused with 13, while a search for many
    // succeeds with an empty list. An empty name matches nothing rather than everything, and an
    // xpath without its leading slash finds nothing. Class names take no component part, and ids
    // and xpaths take no multiple search. The last row sends wrong JSON types and must end in an
    // ordinary refusal.
    driver.Expect({
        {find, Search("name", "label"), label},
        {find, Search("name", "label:Text"), text},
        {find, Search("name", "label:Graphic"), text},
        {find, Search("name", "hidden"), Found(Object("group").Find("hidden")->transform())},
        {find, Search("id", fmt::format("{}:Text", Object("label").transform().instanceId())), text},
        {find, Search("tag name", "words"), label},
        {find, Search("class name", "InputField"), field},
        {find, Search("xpath", "/ui/group/label:Text"), text},
        {find, Search("tag name", "words", true), "[" + label + "," + field + "]"},
        {find, Search("class name", "TextMesh", true), "[" + sign + "," + sign + "]"},
        {find, Search("name", "nobody", true), "[]"},

        {find, Search("name", "nobody"), HasSubstr("No element matches"), "13"},
        {find, Search("name", "label:Button"), "Could not find <Button> on <label>", "13"},
        {find, Search("name", ""), "Could not find <Transform> on <>", "13"},
        {find, Search("xpath", "hidden"), "Could not find <Transform> on <hidden>", "13"},
        {find, Search("css", "a"), "Find strategy type unsupported: css", "13"},
        {find, Search("class name", "a:b"), "Find strategy type class name cannot have component part: a:b",
         "13"},
        {find, Search("class name", "a:b", true), HasSubstr("does not currently support component"), "13"},
        {find, Search("id", "1", true), "FindElement - You cannot find multiple of the same id", "13"},
        {find, Search("xpath", "a", true), "FindElement - Do not currently support xpath", "13"},
        {find, R"("strategy":[1],"selector":{"a":null},"multiple":"maybe")", HasSubstr("unsupported"), "13"},
    });
}

TEST_F(ElementTest, ReadsAndWritesElements) {
    const std::string label = driver.On("label"), field = driver.On("field"), sign = driver.On("sign");
    const std::string toggle = driver.On("Panel (1):Toggle"), mesh = driver.On("sign:TextMesh");
    // Disables the component alone, so that "enabled" is false for the TextMesh but still true for
    // the Transform of the same object.
    Object("sign").GetComponent<TextMesh>()->SetEnabled(false);
    // The order counts: touching down selects the toggle, and setting text appends, so "ab" and
    // "c" read "abc" until the label is cleared. With "replace" the field's "x" is gone. Reading
    // falls back on an InputField, but clearing insists on a Text, so the field can be written and
    // not cleared. Attributes spell booleans "true", reflection spells them "True". An unknown
    // member comes back as the exception's text in a successful reply, whereas an incomplete
    // reflection request is refused.
    driver.Expect({
        {"GetElementLocation", label, R"({"x":"-30","y":"100","z":"0"})"},
        {"GetElementSize", label, R"({"width":"100","height":"40","depth":"0"})"},
        {"GetElementLocation", driver.On("world"), R"({"x":"0","y":"960","z":"0"})"},
        {"GetElementSize", sign, HasSubstr(R"("depth":"0")")},

        {"GetElementAttribute", toggle + R"(,"attribute":"name")", "Toggle"},
        {"GetElementAttribute", toggle + R"(,"attribute":"className")", "pinloop::canvas::Toggle"},
        {"GetElementAttribute", toggle + R"(,"attribute":"displayed")", "true"},
        {"GetElementAttribute", label + R"(,"attribute":"displayed")", "false"},
        {"GetElementAttribute", driver.On("hidden") + R"(,"attribute":"displayed")", "false"},
        {"GetElementAttribute", sign + R"(,"attribute":"enabled")", "true"},
        {"GetElementAttribute", mesh + R"(,"attribute":"enabled")", "false"},
        {"GetElementAttribute", toggle + R"(,"attribute":"selected")", "false"},
        {"TouchDownElement", toggle, ""},
        {"GetElementAttribute", toggle + R"(,"attribute":"selected")", "true"},
        {"GetElementAttribute", toggle + R"(,"attribute":"colour")", "Unsupported element request", "13"},

        {"SetElementText", label + R"(,"text":"c")", ""},
        {"GetElementText", label, "abc"},
        {"ClearElementText", label, ""},
        {"GetElementText", label, ""},
        {"SetElementText", field + R"(,"text":"x")", ""},
        {"SetElementText", field + R"(,"text":"é\"\n","replace":true)", ""},
        {"GetElementText", field, "é\"\n"},
        {"ClearElementText", field, "<field> has no Text", "13"},
        {"GetElementText", sign, "<sign> has no InputField", "13"},

        {"ClickElement", toggle, ""},
        {"ElementReflection", toggle + R"(,"type":"property","name":"isOn")", "True"},
        {"ElementReflection", mesh + R"(,"type":"property","name":"text")", "hello"},
        {"ElementReflection", sign + R"(,"type":"property","name":"position")", "(2.00, 4.00, 0.00)"},
        {"ElementReflection", sign + R"(,"type":"property","name":"screenPosition")",
         "(360.00, 300.00, 0.00)"},
        {"ElementReflection", sign + R"(,"type":"method0","name":"Fly")",
         "std::invalid_argument: Transform has no member Fly"},
        {"ElementReflection", sign + R"(,"type":"field")", "Unsupported element request", "13"},
    });
}

TEST_F(ElementTest, SendsPointerEventsToOneObject) {
    using enum PointerEventType;
    std::vector<std::string> heard;
    const std::map<PointerEventType, std::string> kinds{
        {Down, "down"}, {Move, "move"}, {Up, "up"}, {Click, "click"}};
    // The group is the label's parent and listens too, yet none of its lines are expected: an
    // event goes to its target and does not climb. The server's own object receives the tap that
    // names no element.
    for (const char* name : {"group", "label", "AppiumServer"}) {
        auto& trigger = Object(name).AddComponent<EventTrigger>();
        for (const auto& kind : kinds) {
            // The name is captured by value because the loop variable changes before the events
            // arrive. The list and the map are captured by reference and must outlive the commands
            // below.
            trigger.On(kind.first).Add(trigger, [&, name](const PointerEvent& event) {
                heard.push_back(fmt::format("{} {} {},{} {}", name, kinds.at(event.type), event.position.x,
                                            event.position.y, event.pressPosition.x));
            });
        }
    }
    const std::string label = driver.On("label");
    // Coordinates are passed on as given, not offset by the label's place. The text "3.5" counts
    // as a number, while 1e300, an empty list and "nan" all become 0. Separate touches carry a
    // press position of 0; a click and a long click carry their own, hence "5,6 5". A long click
    // sends down and up but no click.
    driver.Expect({
        {"TouchDownElement", label + R"(,"x":1,"y":2)", ""},
        {"TouchMoveElement", label + R"(,"x":"3.5","y":1e300)", ""},
        {"TouchUpElement", label + R"(,"x":[],"y":"nan")", ""},
        {"ClickElement", label + R"(,"x":5,"y":6)", ""},
        {"TouchLongClickElement", label + R"(,"x":7,"y":8,"duration":0)", ""},
        {"ComplexTapElement", R"("x":9,"y":10)", ""},
    });
    EXPECT_THAT(heard,
                ElementsAre("label down 1,2 0", "label move 3.5,0 0", "label up 0,0 0", "label click 5,6 5",
                            "label down 7,8 7", "label up 7,8 7", "AppiumServer click 9,10 9"));
}

TEST_F(ElementTest, ResolvesIdsThatWereNeverHandedOutAndRefusesDeadOnes) {
    const std::string sticky = std::string("RVQ-") + kGuid;
    // Builds the parameters by hand, so that ids the driver never looked up can be tried.
    const auto nameOf = [](const std::string& id) {
        return R"("attribute":"name","elementId":")" + id + '"';
    };
    // The id must be fetched while the label lives. Afterwards it is refused as destroyed, which
    // differs from the answer for an id that never existed.
    const std::string label = driver.On("label");
    Object("label").Destroy();
    // A known type that is missing on the object and a type name that does not exist give
    // different errors. An instance id may also come as a bare JSON number.
    driver.Expect({
        {"GetElementAttribute", nameOf(sticky), "Transform"},
        {"GetElementAttribute", nameOf(sticky + ":Toggle"), "Toggle"},
        {"GetElementAttribute",
         fmt::format(R"("attribute":"name","elementId":{})", Object("sign").transform().instanceId()),
         "Transform"},
        {"GetElementAttribute", nameOf(sticky + ":Button"), HasSubstr("does not exist"), "13"},
        {"GetElementAttribute", nameOf(sticky + ":Nonsense"), "type not found : Nonsense", "13"},
        {"GetElementAttribute", nameOf("-5"), "No element has the id <-5>", "13"},
        {"GetElementAttribute", nameOf("five"), "No element has the id <five>", "13"},
        {"GetElementText", label, HasSubstr("destroyed"), "13"},
    });
    // The search hands out the guid's form of the id, so a client can keep it instead of an
    // instance id.
    EXPECT_EQ(driver.Find("Panel (1):Toggle"), sticky + ":Toggle");
}

TEST_F(ElementTest, AStickyAddedAtRunTimeIsUnsafeAndMustBeAlone) {
    SceneObject& object = SceneObject::Create("Sticky", &Object("world"));
    // No guid is given, so one is generated, and the id carries the mark UNSAFE.
    auto& sticky = object.AddComponent<Sticky>();
    EXPECT_THAT(driver.Find("Sticky"), MatchesRegex("RVQ-UNSAFE-[-0-9a-f]{36}:Transform"));
    EXPECT_EQ(sticky.Path(), "/world/Sticky");
    EXPECT_EQ(Element::ConstructXPath(sticky), "/world/Sticky:");
    EXPECT_EQ(Element::ConstructXPath(*Object("sign").GetComponent<TextMesh>()), "/world/sign:TextMesh");

    object.AddComponent<Sticky>();
    // The duplicate is reported once the game has stepped, and once for the object rather than
    // once for either component.
    Step();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("more than one Sticky")));
}

TEST_F(ElementTest, ThePageSourceHoldsTheActiveCanvasObjects) {
    // Characters that cannot stand in a tag become dots, so "Panel (1)" turns into "Panel..1."
    // while the name attribute keeps the original. The second pair in bounds is the size, 100 by
    // 40, not the opposite corner. Index 1 is the place among the siblings.
    const std::string toggle = fmt::format(
        R"xml(<Panel..1. class="pinloop::SceneObject" package="pinloop::SceneObject" isRVQ="true" )xml"
        R"xml(name="Panel (1)" xpath="/ui/group/Panel (1)" index="1" resource-id="RVQ-{}" enabled="true" )xml"
        R"xml(displayed="true" bounds="[10,20][100,40]" clickable="true" checkable="true"/>)xml",
        kGuid);
    // The group draws nothing and is skipped, so its children stand directly under ui in sibling
    // order, though their xpath still names it. The inactive button and the world objects do not
    // appear.
    driver.Expect(
        {{"PageSource", "",
          AllOf(ContainsRegex(
                    "<hierarchy><ui [^>]*><label [^>]*/><Panel[^>]*/><field [^>]*/></ui></hierarchy>"),
                HasSubstr(toggle))}});

    // The parts of the toolkit that draw nothing, whose children do not make them interesting.
    Add(Object("group"), "choices", {0, 0}).AddComponent<ToggleGroup>();
    Add(Object("group"), "list", {0, 0}).AddComponent<ScrollRect>();
    // Draws nothing itself, so the list above it must still come out as an element without
    // children.
    Add(Object("list"), "plain", {0, 0});
    driver.Expect({{"PageSource", "", ContainsRegex("<choices [^>]*/><list [^>]*/></ui>")}});

    // Replacing characters by dots does not help a leading digit, and the whole page source is
    // refused.
    Object("label").SetName("1st");
    driver.Expect({{"PageSource", "", "'1st' is not a valid XML name", "13"}});
    Object("1st").SetParent(nullptr);
    // Renamed so that the bad name is not what stops the next request; the text now stands outside
    // a canvas.
    Object("1st").SetName("stray");
    driver.Expect({{"PageSource", "", "No canvas holds /stray", "13"}});
    Object("stray").SetActive(false);
    // With the stray and the canvas both inactive nothing is left to list, which is an empty
    // hierarchy and not an error.
    Object("ui").SetActive(false);
    driver.Expect({{"PageSource", "", HasSubstr("<hierarchy/>")}});
}

}  // namespace
}  // namespace pinloop
