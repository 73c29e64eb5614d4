/*
 * Keeps one decoded set of level data in shared state and answers lookups by pack and level from
 * it. The first lookup decodes the binary resource that the current postfix names, and `Reload`
 * replaces the set in the same way. The JSON load only returns its set and leaves the stored one
 * alone. Both kinds of load reset `ContextPool` first and add the finished set to it last.
 */
#include "puzzle/data/data_container.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/data/files.h"
#include "engine/data/resources.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "puzzle/data/authoring_json.h"
#include "puzzle/data/context_pool.h"
#include "puzzle/data/data_builder.h"
#include "puzzle/data/json_file_system.h"
#include "puzzle/puzzle_host.h"

namespace pinloop {
namespace {

using Set = DataContainer::Set;

constexpr const char* kTypeName = "Data.Root";

struct LoadedData {
    std::shared_ptr<Set> instance;
    std::string postfix;
};

// Logs its text and the seconds of its own life when that ends.
class TimedLog final {
public:
    explicit TimedLog(std::string text) : text_(std::move(text)) {}
    // A copy would log the same text a second time at its own end.
    TimedLog(const TimedLog&) = delete;
    ~TimedLog() {
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start_;
        Log::Info(fmt::format("{}{:.4f}", text_, taken.count()));
    }

private:
    std::string text_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::string SetName() { return fmt::format("{}.{}", kTypeName, DataContainer::GetPostfix()); }

// `SetName` ends in a dot when the postfix is empty, so "Data.Root." becomes "Data.Root.bin",
// while postfix "A" gives "Data.Root.A.bin".
std::string ResourceName() { return SetName() + (DataContainer::GetPostfix().empty() ? "bin" : ".bin"); }

// Installs the game's storage only when there is none, so one that was set earlier stays in place.
void EnsureStorage() {
    if (JsonFileSystem::HasVaileFileSystem()) return;
    JsonFileSystem::SetFileSystem(std::make_unique<ResourceFileSystem>());
}

// The pool gets the set only after the move into shared ownership, at the address it keeps from
// then on.
std::shared_ptr<Set> Pooled(Set set) {
    auto shared = std::make_shared<Set>(std::move(set));
    ContextPool::Add(shared);
    return shared;
}

Set DecodeResource() {
    const std::optional<std::string> bytes = Resources::LoadText(ResourceName());
    // `LoadBinary` catches this along with the decoder's exceptions, so a missing and a damaged
    // resource end alike.
    if (!bytes) throw std::runtime_error("the resource is missing");
    Set set;
    DataBuilder::Deserialize(*bytes, set);
    return set;
}

// The pointer leads into the list itself, so it lasts only until the list is resized or destroyed.
template <class T>
T* ElementAt(std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace

void DataContainer::Describe(TypeInfo& type) {
    type.Static("SetPostfix", &SetPostfix)
        .Static("GetPostfix", &GetPostfix)
        .Static("Reload", &Reload)
        .Static("LoadBinaryFromFile", &LoadBinaryFromFile)
        .Static("LoadBinary", &LoadBinary)
        .Static("BinaryPath", &BinaryPath)
        .Static("Load", &Load);
}

Set* DataContainer::Data() {
    // A failed load leaves the instance null, so the next call tries again and logs again.
    if (!State<LoadedData>().instance) Reload();
    return State<LoadedData>().instance.get();
}

Data::Pack2* DataContainer::FindPack(int pack) {
    Set* set = Data();
    if (!set) return nullptr;
    // Pack -1 gives index 0 and pack -3 gives index 2. Adding 1 before negating also keeps the
    // lowest int from overflowing.
    return pack >= 0 ? ElementAt(set->packs, pack) : ElementAt(set->timeattackPacks, -(pack + 1));
}

Data::Level2* DataContainer::FindLevel(int pack, int level) {
    auto* found = FindPack(pack);
    return found ? ElementAt(found->levels, level) : nullptr;
}

// The loaded set stays as it is: `Data` keeps returning it until `Reload` replaces it or
// `LoadBinaryFromFile` drops it.
void DataContainer::SetPostfix(const std::string& postfix) {
    Log::Info("DataContainer.SetPostfix : " + postfix);
    State<LoadedData>().postfix = postfix;
    ResourceFileSystem::SetSubPath(postfix);
    PuzzleHost::Get().SetAnalyticsPrefix('.' + postfix);
}

std::string DataContainer::GetPostfix() { return State<LoadedData>().postfix; }

// The old set is released only after the load returns, and a failed load still replaces it, with
// null.
void DataContainer::Reload() { State<LoadedData>().instance = LoadBinary(); }

void DataContainer::LoadBinaryFromFile(const std::string& path) {
    Log::Info("start loading down loaded file : " + path);
    const TimedLog done("Download Binary Loading done - ");
    ContextPool::Reset();
    std::error_code error;
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    Log::Info((std::filesystem::is_regular_file(path, error) ? "File Exist : " : "File not Exist : ") + path);
    State<LoadedData>().instance = nullptr;
}

std::shared_ptr<Set> DataContainer::LoadBinary() {
    EnsureStorage();
    ContextPool::Reset();
    // Declared outside the try block, so a failed load logs its time too, after the error line.
    const TimedLog done(SetName() + " Binary Loading done - ");
    try {
        return Pooled(DecodeResource());
    } catch (const std::exception& error) {
        Log::Error(fmt::format("DataContainer.LoadBinary - {} : {}", ResourceName(), error.what()));
        return nullptr;
    }
}

std::filesystem::path DataContainer::BinaryPath() {
    // With postfix "A" the path ends in "Data/Resources/Data.Root.A.bin.bytes".
    return Application::DataFolder() / "Data/Resources" / (ResourceName() + ".bytes");
}

bool DataContainer::SaveBinary(const Set& root) {
    Log::Info(SetName() + " Saving");
    const std::filesystem::path path = BinaryPath();
    // An error code converts to true when it holds an error, so this branch is the failed write.
    if (const std::error_code error = WriteFile(path, DataBuilder::Serialize(root, Zeros::Write))) {
        Log::Error(fmt::format("DataContainer.SaveBinary - {} : {}", path.string(), error.message()));
        return false;
    }
    Log::Info(path.filename().string() + " Saving Done");
    return true;
}

std::shared_ptr<Set> DataContainer::Load() {
    EnsureStorage();
    ContextPool::Reset();
    const TimedLog done(fmt::format("{} Loading done - ", kTypeName));
    try {
        return Pooled(AuthoringJson::Read(kTypeName));
    } catch (const MissingAuthoringFile& missing) {
        Log::Warning(fmt::format("{} {}.Load() Fail, Making empty one", missing.what(), kTypeName));
        return Pooled({});
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

bool DataContainer::Save(Set& root) {
    // The storage installed here by default refuses every write, so one that can write has to be
    // set before saving.
    EnsureStorage();
    Log::Info(fmt::format("{} Saving", kTypeName));
    return AuthoringJson::Write(kTypeName, root);
}

}  // namespace pinloop
