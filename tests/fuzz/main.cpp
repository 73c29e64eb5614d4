// libFuzzer's entry points. It leaves the flags that begin with two dashes to us:
//
//     fuzzer --list
//     fuzzer --target=NAME [--write-seeds=FOLDER] [libFuzzer's own flags, folders and files]
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <span>

#include "engine/data/files.h"
#include "fuzz/fuzz_target.h"

namespace pinloop {
namespace {

constexpr int kUsageError = 2;

using Targets = std::map<std::string_view, std::unique_ptr<FuzzTarget> (*)()>;

Targets AllTargets() {
    return {{"ad_configuration", AdConfigurationTarget},
            {"automation_request", AutomationRequestTarget},
            {"control_center", ControlCenterTarget},
            {"csv", CsvTarget},
            {"level_resource", LevelResourceTarget},
            {"level_text", LevelTextTarget},
            {"match_packet", MatchPacketTarget},
            {"object_graph", ObjectGraphTarget},
            {"wallet", WalletTarget}};
}

// A global, because libFuzzer's callback has no context. It is never destroyed: libFuzzer leaves through
// `exit`, which would take the statics away from under a game that is quitting.
[[clang::no_destroy]] std::unique_ptr<FuzzTarget> chosenTarget;

// What follows `flag` in the argument that begins with it.
std::optional<std::string_view> FindFlag(std::span<char*> arguments, std::string_view flag) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(flag)) return argument.substr(flag.size());
    }
    return std::nullopt;
}

void WriteSeeds(const std::filesystem::path& folder) {
    int count = 0;
    for (const std::string& seed : chosenTarget->Seeds()) {
        Require(!WriteFile(folder / fmt::format("seed{}", ++count), seed), "a seed can be written");
    }
}

void SetUp(std::span<char*> arguments) {
    const Targets targets = AllTargets();
    const auto named = targets.find(FindFlag(arguments, "--target=").value_or(""));
    if (named == targets.end()) {
        for (const auto& target : targets) fmt::print("{}\n", target.first);
        std::exit(FindFlag(arguments, "--list") ? EXIT_SUCCESS : kUsageError);
    }
    chosenTarget = named->second();
    if (const auto folder = FindFlag(arguments, "--write-seeds=")) WriteSeeds(*folder);
}

}  // namespace
}  // namespace pinloop

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    pinloop::SetUp({*arguments, static_cast<size_t>(*count)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    pinloop::chosenTarget->Run({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
