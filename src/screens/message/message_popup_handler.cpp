/*
 * Shows one message at a time and returns the answer to whoever asked. Ask queues the popup with a
 * question, OnShow keeps a copy and sets up the content and captions for its type, and a button or
 * escape goes through Close. Close writes the button into that copy and hands it back as the
 * result, so the asker gets its own pack index and name along with the answer.
 */
#include "screens/message/message_popup_handler.h"

#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "platform/core/context.h"
#include "platform/social/achievement_reporter.h"
#include "platform/social/social_info_reporter.h"
#include "platform/social/social_platform_context.h"
#include "puzzle/flow/selection.h"
#include "screens/director/director.h"
#include "screens/packs/packs.h"
#include "ui/items/sprite_ui_item.h"
#include "ui/scene/scene.h"

namespace pinloop {
namespace {

constexpr float kAchieved = 100;

// Without a right label there is one button, in the centre.
struct Captions {
    // The left button answers NEGATIVE and the right one POSITIVE, whatever their words say. In
    // "Time Attack Unlock" paying with coins is therefore NEGATIVE and watching the video
    // POSITIVE.
    std::string_view title, left, right;
};

// By `POPUP_TYPE`.
constexpr std::array kCaptions{
    Captions{"Free Coin", "No", "Yes"},
    Captions{"Lock", "", "Buy"},
    Captions{"Goodjob", "", ""},
    Captions{"Having Fun", "Not really", "Love it"},
    Captions{"Rate us", "No Thanks", "Sure"},
    Captions{"Send us your feedback", "No Thanks", "Send"},
    Captions{"Time Attack Unlock", "Use 30Coin", "Watch Ads"},
    Captions{"Daily Challenge", "", ""},
    Captions{"Try our New Game", "No thanks", "Lets try"},
    Captions{"Try our New Game", "No thanks", "Lets try"},
};

void ReportPackClear(int packIdx) {
    // `at` throws on an index outside the pack names, so a PACKAGE_CLEAR question needs a real
    // pack index.
    const std::string id = AchievementReporter::PackAchievementId(Selection::Get().packNames().at(packIdx));
    SocialInfoReporter::ReportProgress(kAchieved, Context::SocialPlatformBase()->GetSocialKey(id));
}

}  // namespace

void MessagePopupHandler::Describe(TypeInfo& type) {
    IPopupWnd::Describe(type);
    type.Method("OnClick", &MessagePopupHandler::OnClick);
}

void MessagePopupHandler::Ask(const PopupParam& question, std::function<void(const PopupParam&)> onClose) {
    // The callback holds its own copy of the question, because it runs long after the caller's
    // reference may have gone.
    Scene::QueuePopup(kName, question, [question, onClose = std::move(onClose)](const Any& result) {
        // A test driver closes popups without a result.
        const auto* answer = std::any_cast<PopupParam>(&result);
        // Without a result the question comes back unchanged, with the clickInfo that the asker
        // had put in it.
        if (onClose) onClose(answer ? *answer : question);
    });
}

void MessagePopupHandler::OnShow(const Any& param) {
    const auto* given = std::any_cast<PopupParam>(&param);
    popupParam_ = given ? *given : PopupParam{};
    const POPUP_TYPE type = popupParam_.type;

    // Exactly the content of this type stays on. A type beyond the end of the vector would hide
    // them all.
    for (size_t i = 0; i < contents.size(); ++i) contents[i]->SetActive(i == static_cast<size_t>(type));
    btnReward->SetActive(type == POPUP_TYPE::PACKAGE_LOCK);
    txtAreaObj->SetActive(type != POPUP_TYPE::KNOTFIELD_CP1 && type != POPUP_TYPE::KNOTFIELD_CP2);
    if (type == POPUP_TYPE::PACKAGE_LOCK) constellationSprite->SetPicture(PackPicture(popupParam_.packIdx));
    if (type == POPUP_TYPE::PACKAGE_CLEAR) {
        // The achievement is reported as the message appears, so it does not depend on which
        // button closes it.
        ReportPackClear(popupParam_.packIdx);
        constellationSprite2->SetPicture(PackPicture(popupParam_.packIdx));
    }
    ShowCaptions();
}

void MessagePopupHandler::ShowCaptions() {
    const auto index = static_cast<size_t>(popupParam_.type);
    // A type without a row keeps the captions and buttons of the message before it.
    if (index >= kCaptions.size()) return;
    const Captions& captions = kCaptions[index];
    txtTitle->SetText(captions.title);
    txtLeft->SetText(captions.left);
    txtRight->SetText(captions.right);

    const auto& [left, right, center] = buttons;
    // Both side buttons hang on the right caption alone. The pack lock has an empty left caption
    // but "Buy" on the right, so its left button still shows, with the video mark on it.
    left->SetActive(!captions.right.empty());
    right->SetActive(!captions.right.empty());
    center->SetActive(captions.right.empty());
}

void MessagePopupHandler::OnClick(SpriteUIItem& item) {
    Director::LoadWavFile("click");
    if (item.name() == "btnLeft") Close(CLICK_INFO::NEGATIVE);
    if (item.name() == "btnRight") Close(CLICK_INFO::POSITIVE);
    if (item.name() == "btnClose" || item.name() == "btnCenter") Close(CLICK_INFO::CLOSE);
}

void MessagePopupHandler::Close(CLICK_INFO clickInfo) {
    popupParam_.clickInfo = clickInfo;
    Scene::ClosePopup(kName, popupParam_);
}

}  // namespace pinloop
