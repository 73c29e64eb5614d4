/*
 * Finds a partner through one Unix socket name for each variant, with `waiting_` as the state
 * between calls. While it is empty, `Poll` takes the folder's lock and either connects to the game
 * behind the name or binds the name itself. Once it holds a listening socket, `Poll` only tries to
 * accept.
 */
#include "services/game_services/rooms/rendezvous.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstdlib>

#include "engine/data/settings.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

// An accepted socket does not inherit these on Linux, so `accept4` needs them as much as `socket`
// does.
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// The default argument reads `errno` at the call, so call this before anything else can change it.
[[noreturn]] void Fail(const fs::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), path.string());
}

// Whoever can write to the folder can pose as an opponent, so it has to be the user's alone.
Descriptor OpenPrivateFolder(const fs::path& path) {
    // A file or a link of that name also gives EEXIST; `O_DIRECTORY` and `O_NOFOLLOW` turn it away
    // in the next step.
    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail(path);
    Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!folder || fstat(folder.get(), &status) != 0) Fail(path);
    // Mode 0755 passes and 0775 does not. No system call has failed here, so the error is given
    // explicitly.
    if (status.st_uid != geteuid() || (status.st_mode & (S_IWGRP | S_IWOTH))) Fail(path, EPERM);
    return folder;
}

sockaddr_un AddressOf(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // The path needs room for its closing zero: of the 108 bytes on Linux it can fill 107.
    if (path.native().size() >= sizeof address.sun_path) Fail(path, ENAMETOOLONG);
    path.native().copy(address.sun_path, sizeof address.sun_path);
    return address;
}

}  // namespace

fs::path Rendezvous::Folder() {
    if (const std::string chosen = Settings::GetString("standIn.roomFolder"); !chosen.empty()) return chosen;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return fs::path(runtime && *runtime ? runtime : "/tmp") / ("pinloop-rooms-" + std::to_string(geteuid()));
}

Rendezvous::Rendezvous(fs::path folder, int variant)
    : folder_(std::move(folder)), socketPath_(folder_ / ("variant" + std::to_string(variant) + ".sock")) {}

std::optional<Rendezvous::Meeting> Rendezvous::Poll() { return waiting_ ? Accept() : JoinOrStartWaiting(); }

std::optional<Rendezvous::Meeting> Rendezvous::JoinOrStartWaiting() {
    // Without the lock two games could both find nobody, and both wait.
    const Descriptor lock = OpenPrivateFolder(folder_);
    // The lock goes with its descriptor on return. If another game holds it, the caller just polls
    // again.
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0) return std::nullopt;

    Descriptor own(socket(AF_UNIX, SOCK_SEQPACKET | kSocketFlags, 0));
    if (!own) Fail(socketPath_);
    const sockaddr_un address = AddressOf(socketPath_);
    const auto* name = reinterpret_cast<const sockaddr*>(&address);
    const bool joined = connect(own.get(), name, sizeof address) == 0;
    // Either the seat is taken now, or the name was left by a game that no longer waits.
    unlink(socketPath_.c_str());
    if (joined) return Meeting{std::move(own), false};

    // `bind` fails on a name that exists, so the `unlink` has to come first.
    if (bind(own.get(), name, sizeof address) != 0 || listen(own.get(), 1) != 0) Fail(socketPath_);
    waiting_ = std::move(own);
    return std::nullopt;
}

std::optional<Rendezvous::Meeting> Rendezvous::Accept() {
    Descriptor peer(accept4(waiting_.get(), nullptr, nullptr, kSocketFlags));
    if (!peer) return std::nullopt;
    // The next `Poll` searches afresh. The name stays untouched, since the partner removed it and
    // another game may have bound it since.
    waiting_ = {};
    return Meeting{std::move(peer), true};
}

}  // namespace pinloop
