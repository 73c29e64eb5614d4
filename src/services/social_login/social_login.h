// The social network's client library: logging in, its graph interface and its share dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "services/stand_in/journal.h"

namespace pinloop {

// The words of the network's graph interface.
namespace social_graph {
inline constexpr const char* kPublishPermission = "publish_actions";
inline constexpr const char* kPermissionsPath = "/me/permissions";
inline constexpr const char* kPhotosPath = "me/photos";
inline constexpr const char* kLikesPath = "/me/og.likes";
}  // namespace social_graph

// Main thread only. Every callback runs once, on a later frame.
class SocialLogin {
public:
    enum class Method { Get, Post, Delete };

    struct Result {
        // JSON.
        std::string rawResult;
        // Empty unless the request failed.
        std::string error;
    };
    using Callback = std::function<void(const Result&)>;

    struct Form {
        struct File {
            std::string field;
            std::string fileName;
            std::string bytes;
        };

        TextPairs fields;
        std::optional<File> file;
    };

    struct FeedPost {
        std::string recipient;
        std::string link;
        std::string linkName;
        std::string linkCaption;
        std::string linkDescription;
        std::string picture;
        std::string mediaSource;
    };

    // The provided service, or else `State<LocalSocialLogin>()`.
    static SocialLogin& Get();

    virtual ~SocialLogin() = default;
    virtual bool IsInitialized() const = 0;
    // `onComplete` runs later, on the main thread, also when the service could not be started.
    virtual void Init(Action onComplete) = 0;
    // Tells the service that the game has been opened. Ignored until it is initialised.
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    // The result holds "is_logged_in", and "cancelled" when the player refused.
    virtual void LogInWithPublishPermissions(std::vector<std::string> permissions, Callback callback) = 0;
    virtual void Api(std::string path, Method method, Form form, Callback callback) = 0;
    // The result holds the post's "id", or "cancelled".
    virtual void FeedShare(FeedPost post, Callback callback) = 0;
};

}  // namespace pinloop
