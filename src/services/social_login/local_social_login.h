// The stand-in social network: one player, whose posts, photos and likes stay in the data folder.
#pragma once

#include <set>

#include "services/social_login/social_login.h"

namespace pinloop {

// Answers as the setting "standIn.socialLogin" says, and writes what it is told to social_login.jsonl. What
// it answers later is dropped once it is gone.
class LocalSocialLogin final : public SocialLogin, public Trackable {
public:
    static constexpr const char* kAllowButton = "btnSheetAllow";
    // Logs in, but grants none of the permissions asked for.
    static constexpr const char* kLogInOnlyButton = "btnSheetLogInOnly";
    static constexpr const char* kPostButton = "btnSheetPost";
    static constexpr const char* kPhotoFolder = "social_photos";

    bool IsInitialized() const override { return initialized_; }
    void Init(Action onComplete) override;
    void ActivateApp() override;

    bool IsLoggedIn() const override { return !granted_.empty(); }
    void LogInWithPublishPermissions(std::vector<std::string> permissions, Callback callback) override;
    void Api(std::string path, Method method, Form form, Callback callback) override;
    void FeedShare(FeedPost post, Callback callback) override;

private:
    static constexpr const char* kService = "socialLogin";

    // Empty when the network can be used.
    std::string Obstacle() const;
    void AskToLogIn(const std::vector<std::string>& permissions, const Callback& callback);
    Result Grant(const std::vector<std::string>& permissions);
    void SetGranted(std::set<std::string> granted);
    void AskToShare(const FeedPost& post, const Callback& callback);
    Result Serve(const std::string& path, Method method, const Form& form);
    Result ListPermissions() const;
    Result StorePhoto(const Form& form);
    Result Publish(std::string_view kind, const std::string& id, TextPairs fields);

    Journal journal_{kService, "social_login.jsonl"};
    std::set<std::string> granted_;
    bool initialized_ = false;
};

}  // namespace pinloop
