// Every command of the automation protocol. docs/automation.md gives the parameters and replies of each.
#pragma once

#include "automation/protocol/command_table.h"

namespace pinloop {

// Builds a new table on each call and returns it by value.
CommandTable AllCommands();

namespace requests {

// find_element.cpp
JobResponse FindElement(const Params& params);

// pointer_requests.cpp
JobResponse ClickElement(const Params& params);
JobResponse ComplexTapElement(const Params& params);
JobResponse TouchDownElement(const Params& params);
JobResponse TouchMoveElement(const Params& params);
JobResponse TouchUpElement(const Params& params);
// Called while the body is being parsed, on the listener's thread, so work on the game belongs in
// the request's `Process`.
std::unique_ptr<JobRequest> TouchLongClickElement(Params params);

// element_requests.cpp
JobResponse GetElementAttribute(const Params& params);
// Replies with "x", "y" and a "z" that is always "0".
JobResponse GetElementLocation(const Params& params);
JobResponse GetElementSize(const Params& params);
JobResponse GetElementText(const Params& params);
// Appends "text" to the present text, unless "replace" is true.
JobResponse SetElementText(const Params& params);
// Needs a `Text` on the object; an `InputField` alone gives an error.
JobResponse ClearElementText(const Params& params);
// "type" is "property" or "method0", and "name" is the member to use.
JobResponse ElementReflection(const Params& params);

// page_source.cpp
JobResponse PageSource(const Params& params);

// scene_requests.cpp
JobResponse ChangeScene(const Params& params);
JobResponse OpenPopup(const Params& params);
JobResponse ClosePopup(const Params& params);
JobResponse LoadLevel(const Params& params);
JobResponse GetSceneGraph(const Params& params);

// ad_requests.cpp
JobResponse AdShow(const Params& params);
// Its reply does not tell whether an ad was shown.
JobResponse CallAdManagerMethod(const Params& params);
// Gives an error while no configuration is loaded.
JobResponse GetAdConfig(const Params& params);

// game_requests.cpp
JobResponse CallStatic(const Params& params);
JobResponse GetAllShopItems(const Params& params);
JobResponse GetPlatformPerformance(const Params& params);
JobResponse GetProfile(const Params& params);
JobResponse GetEngineCommandList(const Params& params);

}  // namespace requests
}  // namespace pinloop
