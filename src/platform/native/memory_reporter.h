// Logs the system's warnings that memory is short.
#pragma once

#include "engine/runtime/registry.h"
#include "services/android/android_system.h"

namespace pinloop {

class MemoryReporter final : public MemoryListener {
public:
    static void Describe(TypeInfo& type) { type.Static("StartReporting", &StartReporting); }
    static void StartReporting();

    void onTrimMemory(int level, const std::string& pss) override;

private:
    int64_t totalMegabytes_ = AndroidSystem::Get().GetTotalMemoryMegabytes();
};

}  // namespace pinloop
