// The help-desk service, and its stand-in that shows the answers of the resource "HelpDeskFaq" in a sheet.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "services/stand_in/journal.h"

namespace pinloop {

// Main thread only.
class HelpDesk {
public:
    struct Account {
        std::string apiKey;
        std::string domainName;
        std::string appId;
    };

    // The provided service, or else `State<LocalHelpDesk>()`.
    static HelpDesk& Get();

    virtual ~HelpDesk() = default;
    virtual void Install(const Account& account, const TextPairs& options) = 0;
    virtual void UpdateMetadata(const TextPairs& metadata) = 0;
    virtual void RegisterDeviceToken(const std::string& token) = 0;
    virtual void ShowFaqs() = 0;
    virtual void ShowConversation() = 0;
};

// A request for help becomes a line of help_desk.jsonl, with the user's metadata.
class LocalHelpDesk final : public HelpDesk, public Trackable {
public:
    void Install(const Account& account, const TextPairs& options) override;
    void UpdateMetadata(const TextPairs& metadata) override { metadata_ = metadata; }
    void RegisterDeviceToken(const std::string& token) override { deviceToken_ = token; }
    void ShowFaqs() override;
    void ShowConversation() override;

    const std::string& deviceToken() const { return deviceToken_; }

private:
    bool CanShow(std::string_view screen) const;
    void FileRequest();

    Journal journal_{"helpDesk", "help_desk.jsonl"};
    std::optional<Account> account_;
    TextPairs metadata_;
    std::string deviceToken_;
    bool logging_ = false;
};

}  // namespace pinloop
