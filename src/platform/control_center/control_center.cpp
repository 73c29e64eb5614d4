/*
 * Asks the maker's server for the user level and the gift messages, then shows and grants what
 * arrives. An answer runs from OnAnswer through ParseControlCenterInfo, which also drops unfit
 * messages, to InvokeMessageCallback; a push message joins there after a check of its id. From
 * there a message goes to the handler or to an alert, whose OK leads to UseMessage, which marks
 * the id in the preferences and grants the gift. The platform context must be registered before
 * the first online query, because the request text is built once and kept in the shared Client
 * record.
 */
#include "platform/control_center/control_center.h"

#include <algorithm>
#include <limits>

#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/data/json_texts.h"
#include "engine/data/prefs.h"
#include "engine/data/settings.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/tasks/task_manager.h"
#include "platform/control_center/game_keys.h"
#include "platform/control_center/gift_receiver.h"
#include "platform/core/platform.h"
#include "platform/core/platform_context.h"
#include "platform/core/profile.h"
#include "platform/events/backend_wait.h"
#include "platform/native/native_interface.h"
#include "platform/web/www_zentro.h"
#include "platform/web/zentro_request.h"
#include "services/push/push_service.h"
#include "services/stand_in/stand_in.h"

namespace pinloop {
namespace {

using Msg = ControlCenter::Msg;

constexpr const char* kDefaultPushIdx = "fbmessage";
constexpr std::string_view kPackageSuffix = "_pkg";
// One more means "infinite" to the wallet.
constexpr int64_t kMaxGiftCount = std::numeric_limits<int>::max() - 1;

struct Client final : Trackable {
    bool isSetUp = false;
    // True from just before the request until OnAnswer has handed out the last message, which
    // keeps a second query from starting in between.
    bool isDataDownLoading = false;
    // Built once and reused by each query; holds nothing when it could not be built.
    std::optional<std::string> requestParam;
    std::function<void(const Msg&)> onMessageArrived;
};

std::string PlatformCode(PlatformContext::StoreType store) {
    switch (store) {
        case PlatformContext::StoreType::AppleStore: return "ap";
        case PlatformContext::StoreType::GoogleStore: return "go";
        case PlatformContext::StoreType::AmazonStore: return "az";
        default:
            Debugger::Assert(false, "storeType unknown : " + std::string(PlatformContext::NameOf(store)));
            return {};
    }
}

std::optional<std::string> BuildRequestParam() {
    const Ref<PlatformContext> app = Platform::Info();
    if (!app) return std::nullopt;
    return WWWZentro::GetParametar({{"protocolVer", ControlCenter::protocolVersion},
                                    {"appId", app->appID},
                                    {"UUID", Profile::UUID()},
                                    {"aid", Profile::ADID()},
                                    {"it", Profile::InstallTimeStr()},
                                    {"iv", Profile::InstallVersion()},
                                    {"cv", NativeInterface::GetBundleVersion()},
                                    {"country", NativeInterface::GetCurrentLocaleID()},
                                    {"platform", PlatformCode(app->storeType)},
                                    {"device", "phone"}});
}

// Passes push messages on to the main thread, which OnPushMessageReceived requires. The message is
// copied into the task, because the task may run after the handler has returned.
void ListenToPush() {
    PushService::Get().AddMessageHandler(State<Client>(), [](const PushMessage& message) {
        TaskManager::ExecuteOnMainThread([message] { ControlCenter::OnPushMessageReceived(message); });
    });
}

// The flag is set before the work, so the listener is not added twice, and a request text that
// could not be built is not tried again.
void SetUpOnce(Client& client) {
    if (std::exchange(client.isSetUp, true)) return;
    client.requestParam = BuildRequestParam();
    WhenBackendIsReady("the control center's push messages", &ListenToPush);
}

void OnAnswer(const std::string& text) {
    // Clears the flag on every way out, the early returns too; left set, it would block all later
    // queries. A handler that asks for a new query while the messages are being handed out is
    // still turned away.
    const ScopeExit finish([] { State<Client>().isDataDownLoading = false; });
    if (text.empty()) return;
    const auto data = ControlCenter::ParseControlCenterInfo(text);
    if (!data) return;
    Profile::SetUserLv(data->userLv);
    for (const Msg& msg : data->message) ControlCenter::InvokeMessageCallback(msg);
}

// Taken by value because the lookup by key adds an empty text for a key that is missing. The order
// follows the fields of Msg.
Msg ReadMsg(PushMessage::Data texts) {
    return {texts["idx"],    texts["title"],   texts["desc"], texts["item"],
            texts["amount"], texts["needAck"], texts["url"]};
}

// Rejects the whole answer when it is not an object, when userLv is present but not a number, or
// when message is neither an array nor null. Without userLv the level is 0, and a null message
// list gives no messages.
std::optional<ControlCenter::Data> ReadData(const Json& answer) {
    auto texts = MemberTexts(answer);
    const auto userLv = texts.contains("userLv") ? ParseInt(texts["userLv"]) : 0;
    const Json messages = MemberOf(answer, "message");
    if (!answer.is_object() || !userLv || !(messages.is_array() || messages.is_null())) return std::nullopt;

    ControlCenter::Data data{texts["protocolVer"], *userLv, {}};
    for (const Json& message : messages) data.message.push_back(ReadMsg(MemberTexts(message)));
    return data;
}

bool HasContent(const Msg& msg) { return !msg.item.empty() || !msg.desc.empty(); }

// The id becomes a preference key, so a careless or hostile one could overwrite the wallet or forge consent.
bool HasSafeIdx(const Msg& msg) {
    // A used id holds the mark 1, which IsGameKey lets through unless one of its patterns matches,
    // so IsWorthShowing has to look for used ids itself.
    const bool safe = !msg.idx.empty() && !IsGameKey(msg.idx);
    if (!safe) Debugger::LogWarning("ControlCenter refuses the message with the idx \"" + msg.idx + "\"");
    return safe;
}

bool IsWorthShowing(const Msg& msg) {
    if (!Debugger::Assert(HasContent(msg), "ControlCenter.ValidateMessage item or desc is null"))
        return false;
    if (!HasSafeIdx(msg)) return false;
    const bool used = Prefs::HasKey(msg.idx);
    if (used) Debugger::Log("ControlCenter.ValidateMessage already use message - " + msg.idx);
    return !used;
}

// Reads "5" as 5, an empty amount as 0 and "abc" as nothing. Zero and negative amounts are
// reported but still returned, so the callers have to deal with them.
std::optional<int> ReadAmount(const Msg& msg, const std::string& operation) {
    const auto count = msg.amount.empty() ? 0 : ParseInt(msg.amount);
    if (count) {
        Debugger::Assert(*count > 0, operation + " amount is Zero");
    } else {
        Debugger::LogError(operation + " the amount \"" + msg.amount + "\" is not a number");
    }
    return count;
}

// An item whose catalogue name is empty goes by its id, so an empty result means that the
// catalogue does not know the item.
std::optional<std::string> CatalogueName(const std::string& item) {
    auto name = GiftReceiver::Get().InventoryItemName(item);
    Debugger::Assert(name.has_value(), "ControlCenter.Showmessage inventory item not found " + item);
    if (name && name->empty()) return item;
    return name;
}

// With the description "Hi%21", the known item "gamemoney" and the amount "50", the text is "Hi!",
// a line break and "coin x 50". Nothing comes back, and ShowAlert then shows no alert, when the
// amount is not a number or the item is unknown.
std::optional<std::string> AlertText(const Msg& msg) {
    const std::string description = UrlUnescape(msg.desc);
    if (msg.item.empty()) return description;

    const auto count = ReadAmount(msg, "ControlCenter.ShowMessage");
    if (!count) return std::nullopt;
    // The alias changes only the name shown: pressing OK grants the item itself, so the catalogue must know
    // it.
    const auto name = CatalogueName(msg.item);
    if (!name) return std::nullopt;
    const std::string shown = msg.item == "gamemoney" ? "coin" : *name;
    return description + (description.empty() ? "" : "\n") + shown + " x " + std::to_string(*count);
}

// The count has 64 bits so that a package's count times its reward cannot overflow before the
// limit applies: 3 times 1,000,000,000 is cut to 2,147,483,646. Counts of zero or less grant
// nothing.
void Gain(const std::string& item, int64_t count, const Msg& msg) {
    if (count <= 0) return;
    GiftReceiver::Get().Gain(item, static_cast<int>(std::min(count, kMaxGiftCount)),
                             "ControlCenter_" + msg.idx);
}

}  // namespace

void ControlCenter::Describe(TypeInfo& type) {
    type.Static("GetControlCenterInfo", &GetControlCenterInfo)
        .Static("IsDataDownLoading", &IsDataDownLoading)
        .Static("ParseControlCenterInfo", &ParseControlCenterInfo);
}

void ControlCenter::GetControlCenterInfo() {
    // Offline, the set-up is skipped too, so the first call made online does it.
    if (!StandIn::IsOnline()) return;
    Client& client = State<Client>();
    SetUpOnce(client);

    if (client.isDataDownLoading) {
        Debugger::Log("ControlCenter.GetControlCenterInfo isDataDownLoading");
    } else if (Platform::IsEU()) {
        Profile::SetUserLv(Profile::DEFAULT_USER_LV);
        Debugger::Log("ControlCenter.GetControlCenterInfo set default profile for eu");
    } else if (!client.requestParam) {
        Debugger::LogError(
            "ControlCenter.GetControlCenterInfo needs the platform context and a cipher key of 16 bytes");
    } else {
        // Set before the request goes out: if the answer came inside the call, setting the flag
        // afterwards would leave it on for good.
        client.isDataDownLoading = true;
        const std::string host = Settings::GetString("host.controlCenter");
        ZentroRequest::GET(host + "/api/v1/profile?data=" + *client.requestParam, &OnAnswer);
    }
}

bool ControlCenter::IsDataDownLoading() { return State<Client>().isDataDownLoading; }

std::optional<ControlCenter::Data> ControlCenter::ParseControlCenterInfo(const std::string& json) {
    Debugger::Assert(!json.empty(), "ControlCenter.ParseControlCenterInfo - json is NullOrEmpty");
    std::string error;
    const auto answer = ParseJson(json, &error);
    if (!answer) {
        Debugger::LogError("ControlCenter.ParseControlCenterInfo - JsonDeserializationException - " + error);
        return std::nullopt;
    }
    auto data = ReadData(*answer);
    if (Debugger::Assert(data.has_value(),
                         "ControlCenter.ParseControlCenterInfo json parse fail : " + json)) {
        ValidateMessage(*data);
    }
    return data;
}

void ControlCenter::ValidateMessage(Data& data) {
    std::erase_if(data.message, [](const Msg& msg) { return !IsWorthShowing(msg); });
}

void ControlCenter::SetOnMessageArrived(std::function<void(const Msg&)> handler) {
    State<Client>().onMessageArrived = std::move(handler);
}

void ControlCenter::InvokeMessageCallback(const Msg& msg) {
    // A copy, so the handler may replace or clear itself while it runs.
    if (const auto handler = State<Client>().onMessageArrived) {
        handler(msg);
    } else {
        ShowAlert(msg);
    }
}

void ControlCenter::ShowAlert(const Msg& msg) {
    if (!Debugger::Assert(HasContent(msg), "ControlCenter.ShowMessage item and desc is null")) return;
    Debugger::Log("ControlCenter.ShowMessage - " + msg.idx);
    const auto text = AlertText(msg);
    if (!text) return;
    // The callback keeps its own copy of the message, since it may run after ShowAlert has
    // returned. Without OK nothing is marked, so a later answer can offer the same message again.
    NativeInterface::ShowAlert(UrlUnescape(msg.title), *text, "OK", [msg](bool accepted) {
        if (accepted) UseMessage(msg);
    });
}

// Repeats the checks of the content and the id, because a handler may call this directly without
// going through ShowAlert.
void ControlCenter::UseMessage(const Msg& msg) {
    Debugger::Log("ControlCenter.UseMessage - " + msg.idx);
    if (!Debugger::Assert(HasContent(msg), "ControlCenter.UseMessage item or desc is null")) return;
    if (!HasSafeIdx(msg)) return;
    const auto count = msg.item.empty() ? std::nullopt : ReadAmount(msg, "ControlCenter.UseMessage");
    // Leaves before the mark is set, so a gift of zero or of an unknown item does not use up the
    // message. A message without an item has no count and goes on to be marked.
    if (count && (*count == 0 || !CatalogueName(msg.item))) return;

    // Marked first, so that whichever save stores the gift stores the mark too.
    Prefs::SetInt(msg.idx, 1);
    if (count && *count > 0) {
        if (!HandlePackageItem(msg.item, *count, msg)) Gain(msg.item, *count, msg);
        GiftReceiver::Get().SaveWallet();
    }
    Prefs::Save();
}

// For "starter_pkg" with a count of 2 and a reward of 100 coins, the shop item "starter" is looked
// up and 200 coins are granted. False makes UseMessage grant the item under its own id, which also
// happens when the catalogue has no such shop item. Saving the wallet is left to the caller.
bool ControlCenter::HandlePackageItem(const std::string& inventoryItemId, int count, const Msg& msg) {
    if (!Debugger::Assert(count > 0, "ControlCenter.HandlePackageItem count is zero or minus")) return false;
    if (!inventoryItemId.ends_with(kPackageSuffix)) return false;

    const std::string shopId = inventoryItemId.substr(0, inventoryItemId.size() - kPackageSuffix.size());
    Debugger::Log("shopItem: " + shopId);
    const auto rewards = GiftReceiver::Get().ShopItemRewards(shopId);
    if (!rewards) return false;
    for (const GiftReceiver::Reward& reward : *rewards)
        Gain(reward.itemId, int64_t{count} * reward.count, msg);
    return true;
}

// The data part wins when it has entries; otherwise the notification's title and body are used.
// Used ids are not looked for here: pushes without an id of their own share the default one, so
// the first one used would silence the rest.
void ControlCenter::OnPushMessageReceived(const PushMessage& message) {
    PushMessage::Data texts;
    if (message.data && !message.data->empty()) {
        texts = *message.data;
    } else if (message.notification) {
        texts = {{"title", message.notification->title}, {"desc", message.notification->body}};
    }
    if (!texts.contains("title") || !texts.contains("desc")) return;

    // An id that was sent is kept, even an empty one, which HasSafeIdx then refuses.
    texts.try_emplace("idx", kDefaultPushIdx);
    texts.erase("needAck");
    const Msg msg = ReadMsg(std::move(texts));
    if (HasSafeIdx(msg)) InvokeMessageCallback(msg);
}

}  // namespace pinloop
