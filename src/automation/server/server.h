// The HTTP endpoint through which a test driver inspects and operates the game. See docs/automation.md.
#pragma once

#include "automation/protocol/command_table.h"
#include "automation/server/http_listener.h"
#include "automation/server/job_queue.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace pinloop {

// It listens while it is enabled, on the port of the setting "automation.port".
class Server final : public Component {
public:
    enum class EServerState { STOPPED, STARTED };
    enum class EServerStateTransition { NONE, STOPPING, STARTING };

    // Null while there is none.
    static Server* Find();

    Server();
    ~Server() override;

    // Ignored while another is under way. When the port is taken, that is logged and the server stays
    // stopped.
    void Transition(EServerStateTransition transition);
    EServerState state() const { return listener_ ? EServerState::STARTED : EServerState::STOPPED; }
    bool AcceptConnections() const { return listener_ != nullptr; }
    // 0 while it is stopped.
    int port() const { return listener_ ? listener_->port() : 0; }
    const std::vector<std::string>& requestCommands() const { return commands_.names(); }

    // From any of the engine's threads. Throws `std::invalid_argument` for a body that is no action request.
    std::shared_ptr<const Job> QueueActionRequest(std::string_view body);

    Event<> Started;
    Event<> Stopped;

private:
    void Awake() override { ScheduleStep(); }
    void OnEnable() override { Transition(EServerStateTransition::STARTING); }
    void Start() override;
    void OnDisable() override { Transition(EServerStateTransition::STOPPING); }
    void OnDestroy() override;

    void StartServer();
    void StopServer();
    void ScheduleStep();
    void Step();
    std::string Answer(const std::string& rawUrl, const std::string& body);

    const CommandTable commands_;
    JobQueue jobs_;
    EServerStateTransition transition_ = EServerStateTransition::NONE;
    // Last, because its thread uses the rest.
    std::unique_ptr<HttpListener> listener_;
};

}  // namespace pinloop
