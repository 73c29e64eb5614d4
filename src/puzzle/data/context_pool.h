// Every object of the loaded level data that can carry a progress record, for loading or saving them all.
#pragma once

#include <memory>

#include "puzzle/data/level_data.h"

namespace pinloop {

class ContextPool final {
public:
    static void Describe(TypeInfo& type);

    // Takes in all objects of the set, and keeps them alive until the next reset.
    static void Add(std::shared_ptr<Data::Root> set);
    static void Reset();
    // An object comes before those inside it.
    static std::vector<ContextHolderBase*> list();

    static void LoadAllContext();
    static void SaveAllContext();
};

using ContextPoolAdapter = ContextPool;

}  // namespace pinloop
