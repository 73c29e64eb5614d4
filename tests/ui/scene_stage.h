// A game with a few screens, popups and an overlay that note every message they get, and adverts on request.
#pragma once

#include <set>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine_scenes.h"
#include "engine/scene/world.h"
#include "support/game_test.h"
#include "ui/install.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/layout/member.h"
#include "ui/ui_ads.h"

namespace pinloop {

using Lines = std::vector<std::string>;

// The messages and clicks that the members have had.
struct Heard {
    static void Note(std::string line) { State<Heard>().lines.push_back(std::move(line)); }
    // What was noted since the last call.
    static Lines Take() { return std::exchange(State<Heard>().lines, {}); }

    Lines lines;
};

template <class Interface>
class NotingHandler : public Component, public Interface {
public:
    void DoDataExchange() override { Note("exchange"); }
    void OnEscape() override { Note("escape"); }
    void OnOrientationChanged(ScreenOrientation) override { Note("turned"); }

protected:
    void Note(const std::string& what) const { Heard::Note(name() + " " + what); }
    void NoteEntry(const Any& param) const {
        const auto* member = std::any_cast<Ref<SceneObject>>(&param);
        Note(member && *member == &object() ? "enter" : "enter " + ToText(param));
    }
};

class NotingScreen final : public NotingHandler<IGameScene> {
    void OnEnterScene(const Any& param) override { NoteEntry(param); }
    void OnDidEnterScene() override { Note("did enter"); }
    void OnWillLeaveScene() override { Note("will leave"); }
    void OnLeaveScene() override { Note("leave"); }
};

class NotingPopup final : public NotingHandler<IPopupWnd> {
    void OnEnterPopup(const Any& param) override { NoteEntry(param); }
    void OnDidEnterPopup() override { Note("did enter"); }
    void OnWillLeavePopup() override { Note("will leave"); }
    void OnLeavePopup() override { Note("leave"); }
};

class NotingOverlay final : public NotingHandler<IUIOverlay> {
    void OnEnterUIOveray(const Any& param) override { NoteEntry(param); }
    void OnLeaveUIOveray() override { Note("leave"); }
};

struct ScriptedAds final : UiAds {
    bool IsRich() override { return rich; }
    bool IsPossibleToShowInterstitial(const std::string& zone, bool isEnter) override {
        return due.contains(Label(zone, isEnter));
    }
    void ShowInterstitial(const std::string& zone, bool isEnter, std::function<void(bool)> onClose) override {
        Heard::Note("advert " + Label(zone, isEnter));
        close = std::move(onClose);
    }
    bool Running() override { return running; }
    int GetBannerHeightInPixel() override { return 96; }

    static std::string Label(const std::string& zone, bool isEnter) {
        return zone + (isEnter ? " in" : " out");
    }

    // Such as "Title in".
    std::set<std::string> due;
    std::function<void(bool)> close;
    bool rich = false;
    bool running = false;
};

// The screens "Title" and "Play", the sliding popups "A", "B" and "C", and the overlay "Hud". Each has a
// "button" at a place of its own, and a popup has it inside its "panel".
class SceneStage : public GameTest {
protected:
    SceneStage() : ads(Provide<UiAds, ScriptedAds>()) {
        InstallUi();
        EngineScenes::Register("Main", BuildMembers);
        EngineScenes::Load("Main");
        Step(3);
    }

    static void BuildMembers() {
        Member::AddRoots();
        AddScreen("Title", Color::Hex(0x33246b));
        AddScreen("Play", Color::Hex(0x2fc47c));
        AddPopup("A", -3);
        AddPopup("B", 0);
        AddPopup("C", 3);
        AddButton(Member::Add<NotingOverlay>("Hud").object(), "Hud", {0, 9, 0});
    }

    // Changes to the screen, waits for the end of the change and forgets its messages.
    void Enter(const std::string& screen) {
        Scene::ChangeTo(screen);
        Settle();
        Heard::Take();
    }

    void Settle() { Advance(1.5f); }

    // Taps the member's button and says whether that was a click.
    bool Clicks(const std::string& member) {
        Heard::Take();
        Tap(*Scene::FindInChildren(Object(member), "button"));
        Step(2);
        return std::ranges::count(Heard::Take(), member + " click") == 1;
    }

    static bool IsShown(std::string_view name) { return World::Find(name) != nullptr; }

    ScriptedAds& ads;

private:
    static void AddButton(SceneObject& parent, const std::string& member, Vec3 position) {
        SceneObject& button = parent.AddChild("button", position);
        button.AddComponent<SlicedSprite>("ui/button_primary").SetSize({2.6f, 1.8f});
        button.AddComponent<BoxCollider>(Vec3(2.6f, 1.8f, 1));
        button.AddComponent<SpriteUIItem>().OnClick.Add(button, [member] { Heard::Note(member + " click"); });
    }

    static void AddScreen(const std::string& name, Color color) {
        SceneObject& screen = Member::Add<NotingScreen>(name).object();
        auto& backdrop = screen.AddChild("backdrop", {0, 0, 5}).AddComponent<Sprite>();
        backdrop.SetSize({60, 60});
        backdrop.color = color;
        screen.AddChild("logo", {0, 4, 0}).AddComponent<Sprite>("brand/logo");
        AddButton(screen, name, {0, -9, 0});
    }

    static void AddPopup(const std::string& name, float buttonX) {
        SceneObject& panel = Member::Add<NotingPopup>(name).object().AddChild("panel");
        panel.AddComponent<SlicedSprite>("ui/panel").SetSize({10.6f, 11});
        AddButton(panel, name, {buttonX, -3, -1});
        Member::SlideIn(panel);
    }
};

}  // namespace pinloop
