/*
 * Shows help from a resource and turns a press on Send into a journal entry. `Install` has to come
 * first: both screens pass through `CanShow`, which refuses without an account, and `FileRequest`
 * relies on that when it reads `account_` unchecked.
 */
#include "services/help_desk/help_desk.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/json_texts.h"
#include "engine/data/resources.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "services/stand_in/sheet.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

constexpr const char* kNotice = "Test help desk: nothing leaves this computer";

std::vector<SheetRow> FaqRows() {
    std::vector<SheetRow> rows;
    // When loading or parsing gives nothing, a null Json takes its place. Looping over null makes
    // no turns, so the sheet opens without rows.
    for (const Json& entry : ParseJson(Resources::LoadText("HelpDeskFaq").value_or("")).value_or(Json())) {
        auto texts = MemberTexts(entry);
        rows.push_back({.label = texts["question"], .detail = texts["answer"]});
    }
    return rows;
}

void ShowResult(std::string body) {
    Sheet::ShowMessage(
        {.name = "HelpResultSheet", .title = "Contact us", .notice = kNotice, .body = std::move(body)});
}

}  // namespace

HelpDesk& HelpDesk::Get() { return ProvidedOr<HelpDesk, LocalHelpDesk>(); }

void LocalHelpDesk::Install(const Account& account, const TextPairs& options) {
    account_ = account;
    // Only this exact pair turns logging on; "yes" or "true" does not. Installing again without it
    // turns logging off.
    logging_ = std::count(options.begin(), options.end(), TextPairs::value_type("enableLogging", "YES")) > 0;
}

void LocalHelpDesk::ShowFaqs() {
    if (!CanShow("the questions and answers")) return;
    Sheet::ShowMessage({.name = "HelpSheet", .title = "Help", .notice = kNotice, .rows = FaqRows()});
}

void LocalHelpDesk::ShowConversation() {
    if (!CanShow("the conversation")) return;
    Sheet::Show({.name = "ContactSheet",
                 .title = "Contact us",
                 .notice = kNotice,
                 .body = "Would you like to ask our support team for help?",
                 .buttons = {{Sheet::kCancelButton, "Cancel", {}},
                             {"btnSheetSend", "Send", Guarded(this, [this] { FileRequest(); })}}});
}

bool LocalHelpDesk::CanShow(std::string_view screen) const {
    if (!account_) {
        Log::Error("The help desk has not been installed.");
        return false;
    }
    if (logging_) Log::Info(fmt::format("The help desk opens {}.", screen));
    return true;
}

void LocalHelpDesk::FileRequest() {
    // The outcome is asked for when Send is pressed, not when the sheet opens. Anything but
    // success leaves the journal as it was.
    if (StandIn::OutcomeOf("helpDesk") != StandIn::Outcome::Succeed) {
        ShowResult("Your request could not be sent. Please try again later.");
        return;
    }
    // A copy, so that `appId` is not left behind in `metadata_` and added once more by the next
    // request.
    TextPairs request = metadata_;
    request.emplace_back("appId", account_->appId);
    journal_.Write("request", request);
    ShowResult("Your request has been noted in help_desk.jsonl in the data folder.");
}

}  // namespace pinloop
