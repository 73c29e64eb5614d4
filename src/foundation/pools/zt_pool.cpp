/*
 * Keeps one `Pool` for each template, by lower-case name, and moves its objects through three
 * states. `GetItem` makes an object OCCUPIED, `Abandon` makes it ABANDONED and queues it, and a
 * routine makes the queued ones PREPARED on the next frame. All entry points that need the pools
 * go through `Pools::Instance()`, which starts that routine and reads the settings on first use.
 */
#include "foundation/pools/zt_pool.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/runtime/state.h"
#include "foundation/diagnostics/debugger.h"
#include "foundation/pools/zt_recycler.h"
#include "foundation/tasks/task_manager.h"

namespace pinloop {
namespace {

constexpr const char* kSettingsName = "ZTPoolSetting";

class Pool final {
public:
    explicit Pool(std::string templateName) : templateName_(std::move(templateName)) {}

    // In order of creation, without those that other code has destroyed.
    const std::vector<Ref<ZTRecycler>>& items() {
        // Other code may destroy pooled objects at any time, so each access drops those first.
        // Callers can then use the elements without checking for null.
        std::erase_if(items_, [](const auto& item) { return !item || item->object().isBeingDestroyed(); });
        return items_;
    }

    ZTRecycler& Grow(std::string name) {
        SceneObject& object = *Resources::Instantiate(templateName_);
        auto* recycler = object.GetComponent<ZTRecycler>();
        // A template without the component could not be tracked, so the new object is destroyed
        // before the throw and does not stay in the scene.
        if (!recycler) {
            const std::string complaint = object.name() + " has not 'ZTRecycler'";
            Debugger::Assert(false, complaint);
            object.Destroy();
            throw std::invalid_argument(complaint);
        }
        object.SetName(std::move(name));
        return *items_.emplace_back(recycler);
    }

    void DestroyItems() {
        for (const Ref<ZTRecycler>& item : items()) item->object().Destroy();
        items_.clear();
    }

private:
    std::string templateName_;
    std::vector<Ref<ZTRecycler>> items_;
};

struct Pools {
    static Pools& Instance() {
        Pools& pools = State<Pools>();
        // The flag is set before the setup runs, so a nested call cannot start a second routine.
        if (!std::exchange(pools.initialized, true)) {
            TaskManager::StartRoutine(pools.CoRecycle());
            pools.ReadSettings();
        }
        return pools;
    }

    Pool* Find(const std::string& name) {
        const auto found = byName.find(ToLower(name));
        return found == byName.end() ? nullptr : &found->second;
    }

    Pool& FindOrLoad(const std::string& name) {
        if (Pool* known = Find(name)) return *known;
        const std::string key = ToLower(name);
        // With the path "Items", the name "Ball" loads the template "Items/ball" under the key
        // "ball". An empty path leaves just "ball".
        if (Pool* loaded = Add(key, templatePath.empty() ? key : templatePath + "/" + key)) return *loaded;
        const std::string complaint = "Can't find item - " + name;
        Debugger::Assert(false, complaint);
        throw std::invalid_argument(complaint);
    }

    Pool* Add(const std::string& key, const std::string& templateName) {
        if (!Debugger::Assert(Resources::HasTemplate(templateName), templateName + " is not located"))
            return nullptr;
        // Map entries stay in place when others are added, so the returned pointer holds until
        // `byName` is cleared.
        const auto [entry, added] = byName.try_emplace(key, templateName);
        if (!added) throw std::invalid_argument("Two pool templates are named " + key);
        return &entry->second;
    }

    void ReadSettings() {
        // A missing resource counts as an empty object: no path and no listed templates.
        const std::optional<Json> settings = ParseJson(Resources::LoadText(kSettingsName).value_or("{}"));
        if (!Debugger::Assert(settings && settings->is_object(), "ZTPoolSetting is not a JSON object"))
            return;
        templatePath = settings->value("templatePath", "");
        for (const std::string& name : settings->value("templates", std::vector<std::string>())) {
            // The key is the last part of the listed name, while the template keeps its full name:
            // "Fx/Spark" is found as "spark". Two entries that end alike make `Add` throw.
            if (!name.empty()) Add(ToLower(Split(name, '/').back()), name);
        }
    }

    Routine CoRecycle() {
        while (true) {
            co_await NextFrame{};
            for (const Ref<ZTRecycler>& item : prepareQueue) {
                // An object may have been destroyed while it waited, which leaves an empty
                // reference.
                if (item) item->State = RECYCLE_STATE::PREPARED;
            }
            prepareQueue.clear();
        }
    }

    // By name in lower case.
    std::map<std::string, Pool> byName;
    std::vector<Ref<ZTRecycler>> prepareQueue;
    std::string templatePath;
    bool initialized = false;
};

}  // namespace

void ZTPool::Describe(TypeInfo& type) {
    type.Static("Contains", &Contains)
        .Static("Clear", &Clear)
        .Static("ClearPool", &ClearPool)
        .Static("ClearSpecificObj", &ClearSpecificObj);
}

// False also for a template that could be loaded but has not been asked for yet.
bool ZTPool::Contains(const std::string& name) { return Pools::Instance().Find(name) != nullptr; }

void ZTPool::WarmUpItem(const std::string& name, int count) {
    Pool& pool = Pools::Instance().FindOrLoad(name);
    // Objects in use count too: with 2 present and a count of 5, three are added, numbered from 0.
    // They start as PREPARED, so `Release` has only to hide them and they need not wait a frame.
    const int missing = count - static_cast<int>(pool.items().size());
    for (int i = 0; i < missing; ++i) pool.Grow(fmt::format("{}_{}", name, i)).Release();
}

SceneObject& ZTPool::GetItem(const std::string& name, SceneObject* parent) {
    Pool& pool = Pools::Instance().FindOrLoad(name);
    const auto& items = pool.items();
    const auto free = std::ranges::find_if(items, [](const auto& item) { return item->IsPrepared(); });
    ZTRecycler& item = free != items.end() ? **free : pool.Grow(name);
    // The parent is set before `Reset`, so the object is already in its place when it is shown.
    // Without a parent it stays where it is.
    if (parent) item.object().SetParent(parent);
    item.Reset();
    item.State = RECYCLE_STATE::OCCUPIED;
    return item.object();
}

std::vector<SceneObject*> ZTPool::GetUsingItems(const std::optional<std::string>& name) {
    std::vector<SceneObject*> inUse;
    for (auto& [key, pool] : Pools::Instance().byName) {
        if (name && key != ToLower(*name)) continue;
        for (const Ref<ZTRecycler>& item : pool.items()) {
            // Includes abandoned objects that still wait for the next frame, although `IsOccupied`
            // is false for those.
            if (!item->IsPrepared()) inUse.push_back(&item->object());
        }
    }
    return inUse;
}

bool ZTPool::IsOccupied(const SceneObject& object) {
    const auto* item = object.GetComponent<ZTRecycler>();
    if (!item) Log::Error("ZTPool.IsOccupied : The pool cannot manage " + object.name());
    return item && item->State == RECYCLE_STATE::OCCUPIED;
}

void ZTPool::Abandon(SceneObject& object) {
    auto* item = object.GetComponent<ZTRecycler>();
    if (!item) {
        Debugger::Assert(false, object.name() + " is not 'ZTRecycler' item");
        return;
    }
    // The state changes before `Release` runs, so an override that asks the pool for an object
    // cannot be given this one.
    item->State = RECYCLE_STATE::ABANDONED;
    Pools::Instance().prepareQueue.emplace_back(item);
    item->Release();
}

void ZTPool::Clear() {
    // The objects go first, because the pools in `byName` hold the references needed to destroy
    // them.
    ClearPool();
    Pools::Instance().byName.clear();
    Resources::UnloadUnused();
}

void ZTPool::ClearPool() {
    for (auto& [key, pool] : Pools::Instance().byName) pool.DestroyItems();
}

void ZTPool::ClearSpecificObj(const std::string& name) {
    if (Pool* pool = Pools::Instance().Find(name)) pool->DestroyItems();
}

}  // namespace pinloop
