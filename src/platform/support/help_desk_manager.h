// The module component that connects the game to the help-desk service.
#pragma once

#include "engine/scene/component.h"

namespace pinloop {

class HelpDeskManager final : public Component {
public:
    static void Describe(TypeInfo& type);
    // The module object's part: a manager with the account that the settings "helpDesk.…" give.
    static void AddTo(SceneObject& module);

    void Initialize();
    void ShowHelp();
    void ShowContact();
    void RegisterToken(const std::string& token);

    std::string apiKey;
    std::string domainName;
    std::string appID;

private:
    void Awake() override { Initialize(); }
};

}  // namespace pinloop
