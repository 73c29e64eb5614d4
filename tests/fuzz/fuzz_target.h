// A reader of outside bytes under libFuzzer, with what must hold whatever the bytes are.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pinloop {

class FuzzTarget {
public:
    using Inputs = std::vector<std::string>;

    virtual ~FuzzTarget() = default;

    // Sound inputs for the fuzzer to start from.
    virtual Inputs Seeds() = 0;
    // An exception that escapes is a finding too.
    virtual void Run(std::string_view bytes) = 0;
};

std::unique_ptr<FuzzTarget> AdConfigurationTarget();
std::unique_ptr<FuzzTarget> AutomationRequestTarget();
std::unique_ptr<FuzzTarget> ControlCenterTarget();
std::unique_ptr<FuzzTarget> CsvTarget();
std::unique_ptr<FuzzTarget> LevelResourceTarget();
std::unique_ptr<FuzzTarget> LevelTextTarget();
std::unique_ptr<FuzzTarget> MatchPacketTarget();
std::unique_ptr<FuzzTarget> ObjectGraphTarget();
std::unique_ptr<FuzzTarget> WalletTarget();

// Ends the run with a finding unless the promise holds.
void Require(bool holds, std::string_view promise);

// A file of resources/, or one that the build has made from them.
std::string ShippedFile(const std::string& name);

}  // namespace pinloop
