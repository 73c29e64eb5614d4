/*
 * Holds the loaded level-data sets in one shared state and runs a load or save over the progress
 * records of their objects. Both go through list, which walks the sets afresh at each call, so a
 * set added later is included the next time.
 */
#include "puzzle/data/context_pool.h"

#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "puzzle/data/schema.h"

namespace pinloop {
namespace {

struct PooledSets {
    std::vector<std::shared_ptr<Data::Root>> sets;
};

}  // namespace

void ContextPool::Describe(TypeInfo& type) {
    type.Static("Reset", &Reset)
        .Static("LoadAllContext", &LoadAllContext)
        .Static("SaveAllContext", &SaveAllContext);
}

void ContextPool::Add(std::shared_ptr<Data::Root> set) { State<PooledSets>().sets.push_back(std::move(set)); }

void ContextPool::Reset() { State<PooledSets>().sets.clear(); }

// The pointers lead into the sets without owning them, so they must not be kept beyond a Reset.
std::vector<ContextHolderBase*> ContextPool::list() {
    std::vector<ContextHolderBase*> holders;
    for (const auto& set : State<PooledSets>().sets) {
        Data::ForEachHolder(
            *set, [&](ContextHolderBase& holder, const std::string&) { holders.push_back(&holder); });
    }
    return holders;
}

void ContextPool::LoadAllContext() {
    Log::Info("LoadAllContext");
    for (ContextHolderBase* holder : list()) holder->LoadContext();
}

void ContextPool::SaveAllContext() {
    Log::Info("SaveAllContext");
    // Objects whose record was never loaded are passed over by SaveContext, so their stored
    // progress stays untouched.
    for (const ContextHolderBase* holder : list()) holder->SaveContext();
}

}  // namespace pinloop
