// The device's local notifications ("com.zentro.LocalNotification"), and the stand-in that keeps them in a
// file.
#pragma once

#include <map>
#include <string>

namespace pinloop {

class NotificationPlugin {
public:
    // The provided service, or else `State<LocalNotificationPlugin>()`.
    static NotificationPlugin& instance();

    virtual ~NotificationPlugin() = default;
    // `date` is local time. Both give false when the device refuses.
    virtual bool registNotification(const std::string& message, const std::string& title,
                                    const std::string& date, bool sound, int index) = 0;
    virtual bool unregistNotification(int index) = 0;
};

// Keeps what is scheduled in notifications.json, so that it outlives the game as it would on a phone.
class LocalNotificationPlugin final : public NotificationPlugin {
public:
    struct Notification {
        std::string title;
        std::string message;
        std::string date;
        bool sound = false;
    };
    // By index.
    using Schedule = std::map<int, Notification>;

    LocalNotificationPlugin();

    bool registNotification(const std::string& message, const std::string& title, const std::string& date,
                            bool sound, int index) override;
    bool unregistNotification(int index) override;

    const Schedule& scheduled() const { return scheduled_; }

private:
    bool Commit(Schedule changed);

    Schedule scheduled_;
};

}  // namespace pinloop
