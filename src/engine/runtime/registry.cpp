/*
 * Gives types and values their text forms and keeps the list of described types that can be found
 * by name. A `TypeInfo` takes its names from the demangled C++ name when it is built, and its
 * lookups return pointers into its own maps. The registry stores only addresses, so a type that is
 * added must outlive the engine's state, as the statics in `TypeOf` do.
 */
#include "engine/runtime/registry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <unordered_set>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/runtime/state.h"
#include "engine/scene/scene_object.h"

namespace pinloop {
namespace {

struct KnownTypes {
    std::unordered_set<const TypeInfo*> set;
    std::vector<const TypeInfo*> inOrder;
};

std::string Demangled(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`. It returns null on failure, and the
    // mangled name then stands in.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}

std::string WithoutNamespaces(const std::string& fullName) {
    // The search starts at the first `<`, so that namespaces inside template arguments do not
    // count: "pinloop::Ref<pinloop::Door>" becomes "Ref<pinloop::Door>". Without a `<` it starts
    // at the end.
    const size_t last = fullName.rfind("::", fullName.find('<'));
    return last == std::string::npos ? fullName : fullName.substr(last + 2);
}

template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

// Compares exact types, with no conversion, and stops at the first match. Empty when the value
// holds none of them.
template <class... Plain>
std::optional<std::string> PlainText(const Any& value) {
    std::optional<std::string> text;
    ((value.type() == typeid(Plain) && (text = fmt::to_string(std::any_cast<const Plain&>(value)))) || ...);
    return text;
}

}  // namespace

std::string ToText(const Any& value) {
    if (!value.has_value()) return "";
    if (auto text =
            PlainText<int16_t, int, unsigned, int64_t, uint64_t, float, double, std::string, const char*>(
                value)) {
        return *text;
    }
    if (const auto* text = std::any_cast<std::optional<std::string>>(&value)) return text->value_or("");
    if (const auto* path = std::any_cast<std::filesystem::path>(&value)) return path->string();
    if (const auto* time = std::any_cast<DateTime>(&value)) return time->Format("yyyy-MM-dd HH:mm:ss");
    if (const auto* flag = std::any_cast<bool>(&value)) return BoolText(*flag);
    if (const auto* v = std::any_cast<Vec2>(&value)) return fmt::format("({:.2f}, {:.2f})", v->x, v->y);
    if (const auto* v = std::any_cast<Vec3>(&value))
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", v->x, v->y, v->z);
    if (const auto* c = std::any_cast<Color>(&value)) {
        return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c->r, c->g, c->b, c->a);
    }
    // `any_cast` needs the exact type, so a `Ref` to a derived class does not match here and ends
    // as its type name. A null object gives an empty text.
    if (const auto* object = std::any_cast<Ref<SceneObject>>(&value)) return *object ? (*object)->name() : "";
    if (const auto* object = std::any_cast<SceneObject*>(&value)) return *object ? (*object)->name() : "";
    return TypeName(value.type());
}

// Removes the prefix wherever it occurs, also within template arguments: "pinloop::canvas::Button"
// becomes "canvas::Button".
std::string TypeName(const std::type_info& type) { return ReplaceAll(Demangled(type), "pinloop::", ""); }

RoutineHandle detail::StartOn(Trackable& component, Routine routine) {
    // Throws `std::bad_cast` when the object is not a `Component`; the routine is then destroyed
    // without having been started.
    return dynamic_cast<Component&>(component).StartRoutine(std::move(routine));
}

// `name_` is computed from `fullName_`, so `fullName_` must stay declared first in the class.
TypeInfo::TypeInfo(const std::type_info& type, bool (*isInstance)(const Trackable&))
    : fullName_(Demangled(type)), name_(WithoutNamespaces(fullName_)), isInstance_(isInstance) {}

const TypeInfo::MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindIn(methods_, name);
}

const TypeInfo::PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    return FindIn(properties_, name);
}

const TypeInfo::StaticInfo* TypeInfo::FindStatic(std::string_view name) const {
    return FindIn(statics_, name);
}

void Registry::Add(const TypeInfo& type) {
    auto& known = State<KnownTypes>();
    // Adding a type twice changes nothing, and it keeps its first place in the order that `Find`
    // relies on.
    if (known.set.insert(&type).second) known.inOrder.push_back(&type);
}

const TypeInfo* Registry::Find(std::string_view name) {
    // When two namespaces share a short name, the type added first wins; the full name tells them
    // apart.
    for (const TypeInfo* type : State<KnownTypes>().inOrder) {
        if (type->name() == name || type->fullName() == name) return type;
    }
    return nullptr;
}

}  // namespace pinloop
