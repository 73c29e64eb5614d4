/*
 * Reads the optional text resource "invite" and, when it parses as a JSON object, copies six of
 * its members into the struct. A missing resource and an empty one look the same here.
 */
#include "platform/attribution/attribution_invite_info.h"

#include "engine/data/json_texts.h"
#include "engine/data/resources.h"
#include "foundation/diagnostics/debugger.h"

namespace pinloop {
namespace {

std::string InviteText() { return Resources::LoadText("invite").value_or(""); }

}  // namespace

bool AttributionInviteInfo::HaveMetaFile() { return !InviteText().empty(); }

bool AttributionInviteInfo::LoadFromFile() {
    const auto json = ParseJson(InviteText());
    // Nothing has been assigned yet, so a failed load leaves the fields as they were.
    if (!json || !json->is_object()) {
        Debugger::LogError("The resource \"invite\" is not a JSON object");
        return false;
    }
    auto texts = MemberTexts(*json);
    *this = {texts["key"], texts["name"], texts["title"], texts["amount"], texts["content"], texts["linkid"]};
    return true;
}

}  // namespace pinloop
