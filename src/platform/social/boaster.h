// Posts to the social network: messages, images and likes, after logging the player in if need be.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "engine/render/picture.h"
#include "engine/runtime/registry.h"

namespace pinloop {

// Main thread only, one operation at a time. A callback may be null.
class Boaster final {
public:
    using Callback = std::function<void(bool success)>;

    struct Flags {
        // The player is logged in and may publish. Never cleared.
        bool netInit = false;
        // How the running operation ended.
        bool netCancel = false;
        bool netDone = false;
        bool microCancel = false;
        bool microDone = false;
    };

    // An answer that takes longer counts as a failure. Time in a dialog, with the game paused, is free.
    static constexpr float kPatienceSeconds = 30;

    static void Describe(TypeInfo& type);

    static void SocialReadyToPublish(Callback callback);
    // Through the share dialog. `pictureUrl` has to be absolute.
    static void SocialPost(std::string message, std::string pictureUrl, Callback callback);
    static void SocialPostImage(std::shared_ptr<const Texture> image, std::string message, Callback callback);
    static void SocialLikePage(std::string url, Callback callback);
    // The micro-blogging network is not supported: this does nothing and never calls back.
    static void MicroPost(const std::string& /*message*/, const Callback& /*callback*/) {}

    // As last read from the network.
    static bool isPermissionExist(std::string_view perm);
    static void buildPermissionList();
    // Nothing unless the text is a JSON object.
    static std::optional<nlohmann::ordered_json> parseResult(std::string_view res);

    static const Flags& flags();

    // For a client library that reports through events. The first seven end a running post or upload.
    static void OnLoginFailed(const std::string& error);
    static void OnReauthorizationFailed(const std::string& error);
    static void OnDialogFailed(const std::string& error);
    static void OnComposerCompleted(bool success);
    static void OnDialogCompletedWithUrl(const std::string& url);
    static void OnGraphRequestCompleted(const Any& result);
    static void OnGraphRequestFailed(const std::string& error);
    static void OnMicroLoginFailed(const std::string& error);
    static void OnMicroPostFailed(const std::string& error);
    static void OnMicroRequestSucceeded(const Any& result);
    static void OnMicroPostSucceeded();
    static void OnMicroSheetCompleted(bool success);
};

}  // namespace pinloop
