/*
 * Ties each action name that a driver can send to the function that serves it. The names are
 * matched exactly, and adding one twice throws while the table is being built. `CommandTable` then
 * makes a request from the entry for each job.
 */
#include "automation/requests/commands.h"

namespace pinloop {
namespace {

// For the commands that drivers send and that have nothing to do in this game.
JobResponse Acknowledge(const Params&) { return StringResponse(); }

}  // namespace

// Drivers see this order in the reply to GetEngineCommandList.
CommandTable AllCommands() {
    using namespace requests;
    CommandTable table;
    // Functions that return a `JobResponse` take the `Answer` overload and finish in the job's
    // first step.
    table.AddActionHandler("AdShow", AdShow);
    table.AddActionHandler("CallAdManagerMethod", CallAdManagerMethod);
    table.AddActionHandler("CallStatic", CallStatic);
    table.AddActionHandler("ChangeScene", ChangeScene);
    table.AddActionHandler("ClearElementText", ClearElementText);
    table.AddActionHandler("ClickElement", ClickElement);
    table.AddActionHandler("ClosePopup", ClosePopup);
    table.AddActionHandler("ComplexTapElement", ComplexTapElement);
    table.AddActionHandler("ElementReflection", ElementReflection);
    table.AddActionHandler("FindElement", FindElement);
    table.AddActionHandler("GetAdConfig", GetAdConfig);
    table.AddActionHandler("GetAllShopItems", GetAllShopItems);
    table.AddActionHandler("GetElementAttribute", GetElementAttribute);
    table.AddActionHandler("GetElementLocation", GetElementLocation);
    table.AddActionHandler("GetElementSize", GetElementSize);
    table.AddActionHandler("GetElementText", GetElementText);
    // Replies with an empty text; the zones themselves are in the reply to GetAdConfig.
    table.AddActionHandler("GetInterstitialZones", Acknowledge);
    table.AddActionHandler("GetPlatformPerformance", GetPlatformPerformance);
    table.AddActionHandler("GetProfile", GetProfile);
    table.AddActionHandler("GetSceneGraph", GetSceneGraph);
    // Stands outside the otherwise alphabetical order, so sorting these lines would change what
    // drivers see.
    table.AddActionHandler("GetEngineCommandList", GetEngineCommandList);
    table.AddActionHandler("LoadLevel", LoadLevel);
    table.AddActionHandler("OpenPopup", OpenPopup);
    table.AddActionHandler("PageSource", PageSource);
    table.AddActionHandler("SetElementText", SetElementText);
    table.AddActionHandler("SetTestDevice", Acknowledge);
    table.AddActionHandler("TouchDownElement", TouchDownElement);
    // The one entry that takes the `Factory` overload: it returns a request object, whose
    // `Process` may run over several frames before it replies.
    table.AddActionHandler("TouchLongClickElement", TouchLongClickElement);
    table.AddActionHandler("TouchMoveElement", TouchMoveElement);
    table.AddActionHandler("TouchUpElement", TouchUpElement);
    return table;
}

}  // namespace pinloop
