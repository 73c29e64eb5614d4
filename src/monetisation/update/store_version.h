// Reads versions out of what the stores answer, and says which of them deserve an update prompt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pinloop {

// Empty when the page names none.
std::string VersionOnGooglePage(std::string_view page);
// Nothing when the answer lists no app; empty when the app has no version.
std::optional<std::string> VersionInAppleLookup(std::string_view answer);

// The store's version is the newer one, and its third part differs and ends in 9. False when either is not
// three or more numbers with dots between them.
bool DeservesPrompt(std::string_view storeVersion, std::string_view runningVersion);

}  // namespace pinloop
