#include "services/social_login/local_social_login.h"

#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "engine/runtime/state.h"
#include "services/stand_in/sheet.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

using Result = SocialLogin::Result;

constexpr const char* kNotice = "Test social network: nothing is sent";
// Comes with every log-in.
constexpr const char* kBasicPermission = "basic_profile";

std::filesystem::path PermissionsFile() { return Application::DataFolder() / "social_permissions.txt"; }

std::set<std::string> StoredPermissions() {
    const std::vector<std::string> lines = Split(ReadFile(PermissionsFile()).value_or(""), '\n');
    std::set<std::string> granted(lines.begin(), lines.end());
    granted.erase("");
    return granted;
}

Result Success(const Json& answer) { return {JsonText(answer)}; }

Result Failure(const std::string& error) { return {JsonText({{"error", error}}), error}; }

Result RefusedLogIn() { return Success({{"is_logged_in", false}, {"cancelled", true}}); }

Result CancelledShare() { return Success({{"cancelled", true}}); }

// For a sheet's button: the answer follows when the game has resumed, if `owner` is still there.
Action Answering(Owner owner, SocialLogin::Callback callback, std::function<Result()> work) {
    return [=] { StandIn::AnswerOnMainThread(Guarded(owner, [=] { callback(work()); })); };
}

}  // namespace

SocialLogin& SocialLogin::Get() { return ProvidedOr<SocialLogin, LocalSocialLogin>(); }

void LocalSocialLogin::Init(Action onComplete) {
    StandIn::AnswerOnMainThread(Guarded(this, [this, onComplete = std::move(onComplete)] {
        initialized_ = StandIn::OutcomeOf(kService, /*needsNetwork=*/false) != StandIn::Outcome::Fail;
        if (initialized_) granted_ = StoredPermissions();
        if (onComplete) onComplete();
    }));
}

void LocalSocialLogin::ActivateApp() {
    if (initialized_) journal_.Write("activateApp", {});
}

std::string LocalSocialLogin::Obstacle() const {
    if (!initialized_) return "The service has not been started.";
    const StandIn::Outcome outcome = StandIn::OutcomeOf(kService);
    if (outcome == StandIn::Outcome::Offline) return "The network cannot be reached.";
    return outcome == StandIn::Outcome::Fail ? "The service failed." : "";
}

void LocalSocialLogin::LogInWithPublishPermissions(std::vector<std::string> permissions, Callback callback) {
    StandIn::AnswerOnMainThread(Guarded(this, [=, this] {
        if (const std::string obstacle = Obstacle(); !obstacle.empty()) return callback(Failure(obstacle));
        if (StandIn::OutcomeOf(kService) == StandIn::Outcome::Cancel) return callback(RefusedLogIn());
        AskToLogIn(permissions, callback);
    }));
}

void LocalSocialLogin::AskToLogIn(const std::vector<std::string>& permissions, const Callback& callback) {
    const Action refuse = Answering(this, callback, RefusedLogIn);
    const Action logInOnly = Answering(this, callback, [this] { return Grant({}); });
    const Action allow = Answering(this, callback, [this, permissions] { return Grant(permissions); });
    Sheet::Show({.name = "SocialLoginSheet",
                 .title = "Log in",
                 .notice = kNotice,
                 .body = "The game asks to post in your name. Skip logs you in without allowing that.",
                 .buttons = {{Sheet::kCancelButton, "Cancel", refuse},
                             {kLogInOnlyButton, "Skip", logInOnly},
                             {kAllowButton, "Allow", allow}},
                 .onCancel = refuse});
}

Result LocalSocialLogin::Grant(const std::vector<std::string>& permissions) {
    std::set<std::string> granted = granted_;
    granted.insert(kBasicPermission);
    granted.insert(permissions.begin(), permissions.end());
    SetGranted(std::move(granted));
    return Success({{"is_logged_in", true}});
}

void LocalSocialLogin::SetGranted(std::set<std::string> granted) {
    granted_ = std::move(granted);
    const std::vector<std::string> names(granted_.begin(), granted_.end());
    journal_.Write("permissions", {{"granted", Join(names, ",")}});
    if (const auto error = WriteFile(PermissionsFile(), Join(names, "\n"))) {
        Log::Warning("Cannot write " + PermissionsFile().string() + ": " + error.message());
    }
}

void LocalSocialLogin::FeedShare(FeedPost post, Callback callback) {
    StandIn::AnswerOnMainThread(Guarded(this, [=, this] {
        if (const std::string obstacle = Obstacle(); !obstacle.empty()) return callback(Failure(obstacle));
        if (StandIn::OutcomeOf(kService) == StandIn::Outcome::Cancel) return callback(CancelledShare());
        AskToShare(post, callback);
    }));
}

void LocalSocialLogin::AskToShare(const FeedPost& post, const Callback& callback) {
    TextPairs fields{{"to", post.recipient},
                     {"link", post.link},
                     {"name", post.linkName},
                     {"caption", post.linkCaption},
                     {"description", post.linkDescription},
                     {"picture", post.picture},
                     {"source", post.mediaSource}};
    std::erase_if(fields, [](const auto& field) { return field.second.empty(); });
    const Action cancel = Answering(this, callback, CancelledShare);
    const Action publish =
        Answering(this, callback, [this, fields] { return Publish("post", Random::Guid(), fields); });
    Sheet::Show({.name = "SocialPostSheet",
                 .title = "New post",
                 .notice = kNotice,
                 .body = std::string(Trim(post.linkDescription + "\n\n" + post.picture)),
                 .buttons = {{Sheet::kCancelButton, "Cancel", cancel}, {kPostButton, "Post", publish}},
                 .onCancel = cancel});
}

void LocalSocialLogin::Api(std::string path, Method method, Form form, Callback callback) {
    StandIn::AnswerOnMainThread(
        Guarded(this, [=, this, form = std::move(form)] { callback(Serve(path, method, form)); }));
}

Result LocalSocialLogin::Serve(const std::string& path, Method method, const Form& form) {
    if (const std::string obstacle = Obstacle(); !obstacle.empty()) return Failure(obstacle);
    if (!IsLoggedIn()) return Failure("Nobody is logged in.");

    if (path == social_graph::kPermissionsPath && method == Method::Get) return ListPermissions();
    if (path == social_graph::kPermissionsPath && method == Method::Delete) {
        SetGranted({});
        return Success({{"success", true}});
    }
    if (method == Method::Post) {
        if (!granted_.contains(social_graph::kPublishPermission)) return Failure("The game may not publish.");
        if (path == social_graph::kPhotosPath) return StorePhoto(form);
        if (path == social_graph::kLikesPath) return Publish("like", Random::Guid(), form.fields);
    }
    return Failure("There is no such request.");
}

Result LocalSocialLogin::ListPermissions() const {
    Json data = Json::array();
    for (const std::string& name : granted_) data.push_back({{"permission", name}, {"status", "granted"}});
    return Success({{"data", data}});
}

Result LocalSocialLogin::StorePhoto(const Form& form) {
    if (!form.file) return Failure("The request holds no photo.");
    const std::string id = Random::Guid();
    if (const auto error =
            WriteFile(Application::DataFolder() / kPhotoFolder / (id + ".png"), form.file->bytes)) {
        return Failure("The photo cannot be stored: " + error.message());
    }
    TextPairs fields = form.fields;
    fields.emplace_back(form.file->field, form.file->fileName);
    return Publish("photo", id, std::move(fields));
}

Result LocalSocialLogin::Publish(std::string_view kind, const std::string& id, TextPairs fields) {
    if (const std::string obstacle = Obstacle(); !obstacle.empty()) return Failure(obstacle);
    fields.emplace_back("id", id);
    journal_.Write(kind, fields);
    return Success({{"id", id}});
}

}  // namespace pinloop
