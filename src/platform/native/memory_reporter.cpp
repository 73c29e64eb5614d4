/*
 * Keeps one reporter in the program's state and registers it with the Android system, whose memory
 * warnings it then writes to the log.
 */
#include "platform/native/memory_reporter.h"

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "engine/runtime/state.h"

namespace pinloop {

void MemoryReporter::StartReporting() {
    auto& reporter = State<std::shared_ptr<MemoryReporter>>();
    if (reporter) {
        Log::Warning("MemoryReporter aleady running...");
        return;
    }
    // The filled slot is what makes a second call stop above.
    reporter = std::make_shared<MemoryReporter>();
    AndroidSystem::Get().SetListener(reporter);
}

void MemoryReporter::onTrimMemory(int level, const std::string& pss) {
    Log::Info(fmt::format("MemoryReporter.OnTrimMemory({}) : {}/{}mb", level, pss, totalMegabytes_));
}

}  // namespace pinloop
