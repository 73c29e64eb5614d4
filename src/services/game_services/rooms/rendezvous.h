// Pairs two games on this computer. The first waits at a socket in a folder of the user's own; the second
// connects and takes the socket's name away, so that a third starts a new pair.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/data/descriptor.h"

namespace pinloop {

class Rendezvous final {
public:
    struct Meeting {
        // Connected, and not blocking.
        Descriptor socket;
        // True for exactly one of the two.
        bool cameFirst = false;
    };

    // The setting "standIn.roomFolder", or else one in the user's runtime folder.
    static std::filesystem::path Folder();

    Rendezvous(std::filesystem::path folder, int variant);

    // Never blocks: nothing means to ask again later. After a meeting the next call starts a new search.
    // Throws `std::system_error` when the folder cannot be used.
    std::optional<Meeting> Poll();

private:
    std::optional<Meeting> JoinOrStartWaiting();
    std::optional<Meeting> Accept();

    std::filesystem::path folder_;
    std::filesystem::path socketPath_;
    Descriptor waiting_;
};

}  // namespace pinloop
