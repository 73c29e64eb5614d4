/*
 * Runs each social request as a routine that gets the player logged in with the publish
 * permission, sends the request and hands the result to the callback. Answers reach a routine
 * through its own `Answer`, while the `On...` events write to the flags of the one shared
 * `Session`, which the routines poll every frame. `CoPublish` ties this together: `CoGetReady`
 * first, then cleared outcome flags, then the request. Because the flags do not say which
 * operation they belong to, two operations at once would read each other's outcome.
 */
#include "platform/social/boaster.h"

#include "engine/backend/image_files.h"
#include "engine/core/text.h"
#include "engine/data/json_texts.h"
#include "engine/runtime/state.h"
#include "engine/runtime/time.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/core/platform.h"
#include "services/social_login/social_login.h"

namespace pinloop {
namespace {

using Method = SocialLogin::Method;
using namespace social_graph;

constexpr const char* kRecoverPoint = "social";

struct Session : Boaster::Flags {
    std::vector<std::string> permissions;
};

Session& session() { return State<Session>(); }

// The answer to one request. One that comes after its routine has given up changes nothing.
class Answer final : public Trackable {
public:
    SocialLogin::Callback Receiver() {
        return Guarded(this, [this](const SocialLogin::Result& result) { result_ = result; });
    }

    bool arrived() const { return result_.has_value(); }
    // Also true while no answer has arrived, so a wait that ran out of patience is handled like an
    // error.
    bool failed() const { return !result_ || !result_->error.empty(); }
    std::string raw() const { return result_ ? result_->rawResult : ""; }
    // Null when the answer holds none of that name.
    Json Member(std::string_view name) const {
        // Text that is not a JSON object is replaced by a null value, so callers need no separate
        // check for a malformed answer.
        return MemberOf(Boaster::parseResult(raw()).value_or(Json()), name);
    }

private:
    std::optional<SocialLogin::Result> result_;
};

// Counts the game's own frames, so that the time which the player spends in a dialog is left out.
Routine CoWaitUntil(std::function<bool()> condition) {
    // The condition is tested before the time, so an answer that arrives in the last frame still
    // counts. The routine ends the same way on success and on time-out, and the caller has to look
    // again to tell them apart.
    for (float waited = 0; !condition() && waited < Boaster::kPatienceSeconds;
         waited += Time::UnscaledDeltaTime()) {
        co_await NextFrame{};
    }
}

// Keeps a reference to the answer, which therefore has to outlive the wait. The callers hold it as
// a local and await at once.
Routine WaitFor(const Answer& answer) {
    return CoWaitUntil([&answer] { return answer.arrived(); });
}

bool HasOutcome() { return session().netDone || session().netCancel; }

// For requests whose end may also be reported by an event: whichever comes first ends the wait.
Routine WaitForOutcomeOr(const Answer& answer) {
    return CoWaitUntil([&answer] { return answer.arrived() || HasOutcome(); });
}

void ClearOutcome() { session().netDone = session().netCancel = false; }

// Sets one flag and leaves the other as it is. If both get set, `netCancel` wins in `CoPublish`.
void SetOutcome(bool success) { (success ? session().netDone : session().netCancel) = true; }

bool IsLoggedIn() { return SocialLogin::Get().IsLoggedIn(); }

// Expects a "data" array of objects, such as one whose "permission" is "email", and keeps the
// names. Without the array it returns false before clearing, so the list from the last good read
// stays. Entries without a text name are skipped.
bool TakePermissions(const Answer& answer) {
    Debugger::Log("Boaster.buildPermissionList response : " + answer.raw());
    const Json data = answer.Member("data");
    if (!Debugger::Assert(data.is_array(), "Boaster.buildPermissionList : the answer has no data"))
        return false;

    std::vector<std::string>& permissions = session().permissions;
    permissions.clear();
    for (const Json& entry : data) {
        const Json name = MemberOf(entry, "permission");
        if (name.is_string()) permissions.push_back(name.get<std::string>());
    }
    Debugger::Log("permissionList : " + Join(permissions, ", "));
    return true;
}

Routine CoReadPermissions(Action onFailure) {
    Answer answer;
    SocialLogin::Get().Api(kPermissionsPath, Method::Get, {}, answer.Receiver());
    co_await WaitFor(answer);
    if (!TakePermissions(answer)) Platform::SafeCallback(onFailure);
}

void Cancel() { SetOutcome(false); }

// Raises `netCancel` unless it ends with the player logged in and the permissions read.
Routine CoLogIn() {
    Answer answer;
    SocialLogin::Get().LogInWithPublishPermissions({kPublishPermission}, answer.Receiver());
    co_await WaitFor(answer);
    Debugger::Log(answer.raw());
    // A missing member is null, which equals neither false nor true, so only an explicit
    // "is_logged_in" of false or "cancelled" of true refuses. A time-out refuses through `failed`.
    const bool refused =
        answer.failed() || answer.Member("is_logged_in") == false || answer.Member("cancelled") == true;
    // The library's login state may follow its answer with a delay. This wait can run out as well,
    // hence the second look at `IsLoggedIn` below.
    if (!refused) co_await CoWaitUntil(IsLoggedIn);
    if (refused || !IsLoggedIn()) {
        Cancel();
    } else {
        co_await CoReadPermissions(Cancel);
    }
}

// The network asks the player again only for permissions that the game does not hold.
Routine CoRevokeAndLogInAgain() {
    Platform::SetRecoverPoint(kRecoverPoint);
    Answer answer;
    SocialLogin::Get().Api(kPermissionsPath, Method::Delete, {}, answer.Receiver());
    // The answer is not examined: the login follows even if the revocation failed or timed out,
    // and the permissions read after it decide.
    co_await WaitFor(answer);
    co_await CoLogIn();
}

Routine CoGetReady() {
    if (session().netInit) co_return;
    // A cancel left over from an earlier operation would otherwise block the checks below.
    ClearOutcome();
    if (!IsLoggedIn()) co_await CoLogIn();
    // Looks at the list as last read, so a player who is logged in but whose permissions have not
    // been read yet takes this branch too.
    if (!session().netCancel && !Boaster::isPermissionExist(kPublishPermission)) {
        co_await CoRevokeAndLogInAgain();
    }
    // Once this is set, later operations skip the login and the permission check altogether.
    if (!session().netCancel && Boaster::isPermissionExist(kPublishPermission)) session().netInit = true;
}

Routine CoShare(std::string message, std::string pictureUrl) {
    Platform::SetRecoverPoint(kRecoverPoint);
    Answer answer;
    SocialLogin::Get().FeedShare({.linkDescription = message, .picture = pictureUrl}, answer.Receiver());
    co_await WaitForOutcomeOr(answer);
    // An outcome reported by an event stands. Otherwise the answer decides: an error, a time-out
    // or a "cancelled" of true cancels, and an answer without that member counts as shared.
    if (!HasOutcome()) SetOutcome(!answer.failed() && answer.Member("cancelled") != true);
}

SocialLogin::Form PhotoForm(const Texture& image, const std::string& message) {
    return {{{"message", message}},
            SocialLogin::Form::File{"image", image.name() + ".png", EncodePng(image)}};
}

Routine CoUpload(std::shared_ptr<const Texture> image, std::string message) {
    Answer answer;
    SocialLogin::Get().Api(kPhotosPath, Method::Post, PhotoForm(*image, message), answer.Receiver());
    co_await WaitForOutcomeOr(answer);
    // The id serves the log only. An answer without one still counts as a success if it carries no
    // error.
    const Json id = answer.failed() ? Json() : answer.Member("id");
    Debugger::Log("_imageID  : " + (id.is_string() ? id.get<std::string>() : ""));
    if (!HasOutcome()) SetOutcome(!answer.failed());
}

Routine CoLike(std::string url) {
    Answer answer;
    SocialLogin::Form form;
    form.fields.emplace_back("object", url);
    SocialLogin::Get().Api(kLikesPath, Method::Post, form, answer.Receiver());
    // Events do not end this wait, unlike that of a post or an upload. A `netCancel` that one
    // raises meanwhile still makes the operation fail.
    co_await WaitFor(answer);
    Debugger::Log(answer.raw());
    SetOutcome(!answer.failed());
}

Routine CoReportReadiness(Boaster::Callback callback) {
    co_await CoGetReady();
    Platform::SafeCallback(callback, session().netInit);
}

// The request is created by the caller but awaited only once the player is ready, so it relies on
// a routine not running before it is awaited. If the player does not get ready, it is dropped and
// the callback hears false.
Routine CoPublish(Routine request, Boaster::Callback callback) {
    co_await CoGetReady();
    if (session().netInit) {
        // When `netInit` was already set, `CoGetReady` returned without clearing anything. The
        // outcome of the previous operation would then end the new wait at once and be taken for
        // the new result.
        ClearOutcome();
        co_await std::move(request);
    }
    Platform::SafeCallback(callback, session().netInit && !session().netCancel);
}

// Calls back within the caller's own call, without starting a routine.
void Reject(const std::string& reason, const Boaster::Callback& callback) {
    Debugger::LogError(reason);
    Platform::SafeCallback(callback, false);
}

// Only records the outcome; a waiting routine notices it at its next check. With no operation
// running, the flag stays until the next `ClearOutcome`.
void OnNetworkEvent(const std::string& name, const std::string& argument, bool success) {
    Debugger::Log("Boaster." + name + " : " + argument);
    SetOutcome(success);
}

}  // namespace

void Boaster::Describe(TypeInfo& type) {
    type.Static("isPermissionExist", &isPermissionExist)
        .Static("buildPermissionList", &buildPermissionList)
        .Static("OnLoginFailed", &OnLoginFailed)
        .Static("OnReauthorizationFailed", &OnReauthorizationFailed)
        .Static("OnDialogFailed", &OnDialogFailed)
        .Static("OnDialogCompletedWithUrl", &OnDialogCompletedWithUrl)
        .Static("OnGraphRequestFailed", &OnGraphRequestFailed)
        .Static("OnMicroLoginFailed", &OnMicroLoginFailed)
        .Static("OnMicroPostFailed", &OnMicroPostFailed)
        .Static("OnMicroPostSucceeded", &OnMicroPostSucceeded);
}

void Boaster::SocialReadyToPublish(Callback callback) {
    TaskManager::StartRoutine(CoReportReadiness(std::move(callback)));
}

void Boaster::SocialPost(std::string message, std::string pictureUrl, Callback callback) {
    // Only the scheme separator is looked for: "picture.png" is rejected, while any text with
    // "://" in it passes.
    if (!Contains(pictureUrl, "://")) return Reject("SocialPost Fail : pictureUrl is not absolute", callback);
    TaskManager::StartRoutine(CoPublish(CoShare(std::move(message), std::move(pictureUrl)), callback));
}

void Boaster::SocialPostImage(std::shared_ptr<const Texture> image, std::string message, Callback callback) {
    if (!image) return Reject("SocialPostImage Fail : image is null", callback);
    TaskManager::StartRoutine(CoPublish(CoUpload(std::move(image), std::move(message)), callback));
}

void Boaster::SocialLikePage(std::string url, Callback callback) {
    TaskManager::StartRoutine(CoPublish(CoLike(std::move(url)), std::move(callback)));
}

bool Boaster::isPermissionExist(std::string_view perm) {
    return std::ranges::find(session().permissions, perm) != session().permissions.end();
}

// With no failure action, a failed read is only logged and the previous list stays in force.
void Boaster::buildPermissionList() { TaskManager::StartRoutine(CoReadPermissions(nullptr)); }

std::optional<Json> Boaster::parseResult(std::string_view res) {
    std::optional<Json> parsed = ParseJson(res);
    if (parsed && !parsed->is_object()) parsed.reset();
    return parsed;
}

// A live view of the session and not a snapshot: the values change as routines and events go on.
const Boaster::Flags& Boaster::flags() { return session(); }

void Boaster::OnLoginFailed(const std::string& error) { OnNetworkEvent("OnLoginFailed", error, false); }

void Boaster::OnReauthorizationFailed(const std::string& error) {
    OnNetworkEvent("OnReauthorizationFailed", error, false);
}

void Boaster::OnDialogFailed(const std::string& error) { OnNetworkEvent("OnDialogFailed", error, false); }

void Boaster::OnComposerCompleted(bool success) {
    OnNetworkEvent("OnComposerCompleted", BoolText(success), success);
}

void Boaster::OnDialogCompletedWithUrl(const std::string& url) {
    OnNetworkEvent("OnDialogCompletedWithUrl", url, true);
}

void Boaster::OnGraphRequestCompleted(const Any& result) {
    OnNetworkEvent("OnGraphRequestCompleted", ToText(result), true);
}

void Boaster::OnGraphRequestFailed(const std::string& error) {
    OnNetworkEvent("OnGraphRequestFailed", error, false);
}

void Boaster::OnMicroLoginFailed(const std::string& error) {
    Debugger::Log("Boaster.OnMicroLoginFailed : " + error);
    // The micro flags stand apart from the net pair: `HasOutcome` and `ClearOutcome` ignore them,
    // so they neither end a post nor get reset with it.
    session().microCancel = true;
}

void Boaster::OnMicroPostFailed(const std::string& error) {
    Debugger::Log("Boaster.OnMicroPostFailed : " + error);
    session().microCancel = true;
}

void Boaster::OnMicroRequestSucceeded(const Any&) { session().microDone = true; }

void Boaster::OnMicroPostSucceeded() { session().microDone = true; }

void Boaster::OnMicroSheetCompleted(bool success) {
    (success ? session().microDone : session().microCancel) = true;
}

}  // namespace pinloop
