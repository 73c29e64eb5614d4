#include "puzzle/flow/selection.h"

#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "engine/runtime/state.h"

namespace pinloop {

Selection& Selection::Get() { return State<Selection>(); }

const std::vector<std::string>& Selection::packNames() {
    if (packNames_.empty()) {
        packNames_ = Split(Resources::LoadText("packlist").value_or(""), '\n');
        // A list saved without its final line feed must not lose its last pack.
        if (!packNames_.back().empty()) packNames_.emplace_back();
    }
    return packNames_;
}

std::string Selection::GetCurrentPackName() {
    if (IsTimeAttackMode()) return "Time Attack";
    if (selectPackageIdx < 0 || selectPackageIdx >= PackCount()) return {};
    return packNames()[selectPackageIdx];
}

}  // namespace pinloop
