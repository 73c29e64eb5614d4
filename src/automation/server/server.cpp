#include "automation/server/server.h"

#include <fmt/format.h>

#include "automation/requests/commands.h"
#include "engine/data/settings.h"
#include "engine/runtime/log.h"
#include "engine/runtime/threads.h"
#include "engine/scene/world.h"
#include "platform/core/hosts.h"

namespace pinloop {
namespace {

constexpr const char* kAliveReply = "Appium-RVQ Socket Server Ready";

int PortSetting() {
    constexpr double kBeyondAnyPort = 1e6;
    return static_cast<int>(
        std::clamp(Settings::GetNumber("automation.port"), -kBeyondAnyPort, kBeyondAnyPort));
}

}  // namespace

Server* Server::Find() {
    const SceneObject* object = World::Find(AutomationHost::kServerObject);
    return object ? object->GetComponent<Server>() : nullptr;
}

Server::Server() : commands_(AllCommands()) {}

Server::~Server() { jobs_.Close(); }

void Server::Transition(EServerStateTransition transition) {
    using enum EServerStateTransition;
    if (transition_ != NONE) return;
    transition_ = transition;
    RunLogged([this] {
        if (transition_ == STARTING && !listener_) StartServer();
        if (transition_ == STOPPING && listener_) StopServer();
    });
    transition_ = NONE;
}

std::shared_ptr<const Job> Server::QueueActionRequest(std::string_view body) {
    const std::shared_ptr<Job> job = commands_.ParseJob(body);
    if (!job->HasRequest()) Log::Info("Server: unhandled action: " + job->action());
    jobs_.Push(job);
    // An idle game would take up to a fifteenth of a second to come to the job, and a minimised one half a
    // second.
    Threads::WakeMain();
    return job;
}

void Server::Start() {
    if (listener_)
        Log::Info(fmt::format("Server started. Listening on URI: {}:{}", HttpListener::kAddress, port()));
}

void Server::OnDestroy() { Log::Info("Server: Closing RVQ Server"); }

void Server::StartServer() {
    jobs_.Open();
    try {
        listener_ = std::make_unique<HttpListener>(PortSetting(), std::bind_front(&Server::Answer, this));
    } catch (const std::runtime_error& error) {
        jobs_.Close();
        return Log::Error(error.what());
    }
    Started.Raise();
    Log::Info("Server: Started RVQ Server");
}

void Server::StopServer() {
    // First, or the listener's thread would wait for a job that this thread is no longer going to run.
    jobs_.Close();
    listener_.reset();
    Stopped.Raise();
    Log::Info("Server: Stopped RVQ Server");
}

// Not `Update`, which rests while a sheet pauses the game: a driver has to reach the sheet to close it.
void Server::ScheduleStep() {
    Threads::PostToMain(Guarded(this, [this] { Step(); }));
}

void Server::Step() {
    ScheduleStep();
    if (listener_ && listener_->failed()) Transition(EServerStateTransition::STOPPING);
    jobs_.StepHead();
}

std::string Server::Answer(const std::string& rawUrl, const std::string& body) {
    if (rawUrl.starts_with("/alive")) return kAliveReply;
    try {
        if (rawUrl.starts_with("/action")) return QueueActionRequest(body)->Await().ToJson();
    } catch (const std::invalid_argument& error) {
        Log::Warning(error.what());
    }
    return ErrorResponse().ToJson();
}

}  // namespace pinloop
