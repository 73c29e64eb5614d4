/*
 * Builds the message popup once, with the content of every message type in place, so that showing
 * a message is a matter of switching objects on and off. AddMessagePopup makes the handler and its
 * panel, then fills the handler's references. MessagePopupHandler later picks one content by type
 * and writes the title and the two side labels.
 */
#include "screens/message/message_layout.h"

#include "screens/message/message_frame.h"
#include "screens/message/message_popup_handler.h"
#include "ui/layout/member.h"

namespace pinloop {
namespace {

using Slot = MessageFrame::Slot;

struct Content {
    const char* name;
    std::string_view picture;
    // Without a text the picture takes its room too.
    std::string_view text;
};

// By `POPUP_TYPE`.
constexpr std::array kContents{
    Content{"Reward", "illustrations/free_coin", "Watch a short video\nand get 3 coins?"},
    Content{"PackageLock", "illustrations/pack_frame",
            "Buy this pack, or watch a video\nto try its first levels."},
    Content{"PackageClear", "illustrations/pack_frame", "You have cleared\nthe whole pack!"},
    Content{"HavingFun", "illustrations/having_fun", "Are you enjoying Pinloop?"},
    Content{"RateUs", "illustrations/rate_us", "Glad to hear it! Would you\nrate us in the store?"},
    Content{"Feedback", "illustrations/feedback", "Would you tell us\nwhat we could do better?"},
    Content{"TimeAttackLock", "illustrations/time_attack_lock",
            "Unlock it for good with 30 coins,\nor watch a video for one run."},
    Content{"TimeAttackIntro", "illustrations/time_attack_intro",
            "Clear as many levels as you can\nin 60 seconds!"},
    Content{"NewGame1", "illustrations/new_game_1", ""},
    Content{"NewGame2", "illustrations/new_game_2", ""},
};

SceneObject& AddContent(SceneObject& panel, const Content& content) {
    SceneObject& object = panel.AddChild(content.name);
    // A row without a text gets a picture 7.6 in size, placed lower at y 0.9. The handler also
    // hides the text inset, but it decides that by type, so a new row without a text needs a
    // change there too.
    if (content.text.empty()) {
        AddPicture(object, "picture", content.picture, {0, 0.9f, 0}, 7.6f);
    } else {
        AddPicture(object, "picture", content.picture, MessageFrame::kPictureAt);
        MessageFrame::AddText(object, std::string(content.text));
    }
    return object;
}

// The aries picture holds the place until the handler's OnShow puts in the one of the pack in
// question.
Sprite& AddSign(SceneObject& content) {
    return AddPicture(content, "constellation", "signs/aries", MessageFrame::kPictureAt, 2.7f);
}

void AddContents(MessagePopupHandler& handler, SceneObject& panel) {
    // The position in `contents` is the enum value, both for the lookups below and in OnShow. Rows
    // of kContents therefore have to stay in the order of `POPUP_TYPE`, and the vector has to be
    // empty at this point.
    for (const Content& content : kContents) handler.contents.emplace_back(AddContent(panel, content));

    SceneObject& lock = *handler.contents[static_cast<size_t>(POPUP_TYPE::PACKAGE_LOCK)];
    handler.constellationSprite = AddSign(lock);
    AddPicture(lock, "padlock", "illustrations/padlock", {1.3f, 1.2f, 0});

    SceneObject& clear = *handler.contents[static_cast<size_t>(POPUP_TYPE::PACKAGE_CLEAR)];
    AddPicture(clear, "laurel", "illustrations/laurel", MessageFrame::kPictureAt);
    handler.constellationSprite2 = AddSign(clear);
}

void AddAnswers(MessagePopupHandler& handler, SceneObject& panel) {
    // The object names are what the handler's OnClick compares, so a button renamed here would no
    // longer close the popup. The side labels start empty because ShowCaptions writes them, while
    // "Continue" is set here for good.
    const ButtonParts left =
        MessageFrame::AddAnswer(panel, "btnLeft", Slot::Left, "", ButtonLook::kSecondary);
    const ButtonParts right = MessageFrame::AddAnswer(panel, "btnRight", Slot::Right, "");
    const ButtonParts center = MessageFrame::AddAnswer(panel, "btnCenter", Slot::Center, "Continue");
    handler.buttons = {left.object, right.object, center.object};
    handler.txtLeft = left.label;
    handler.txtRight = right.label;
    // As a child of the left button the mark disappears with it. It is shown for the pack lock,
    // whose left caption is empty, so it stands in for the words.
    handler.btnReward = AddPicture(left.object, "btnReward", "icons/video", {0, 0.12f, 0}, 1.1f).object();
}

}  // namespace

void AddMessagePopup() {
    auto& handler = Member::Add<MessagePopupHandler>(MessagePopupHandler::kName);
    const PanelParts frame = AddPanel(handler.object(), {});
    handler.txtTitle = frame.title;
    handler.txtAreaObj = MessageFrame::AddTextArea(frame.panel);
    AddContents(handler, frame.panel);
    AddAnswers(handler, frame.panel);
}

}  // namespace pinloop
