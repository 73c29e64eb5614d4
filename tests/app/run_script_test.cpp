// What run.sh starts when a faulty level stops the game's build.
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/data/files.h"
#include "engine/runtime/engine.h"
#include "support/temp_folder.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

void WriteScript(const fs::path& path, const std::string& body) {
    // WriteFile gives something true when it fails. The shell needs the execute permission to
    // start the script.
    ASSERT_FALSE(WriteFile(path, "#!/bin/sh\n" + body + '\n'));
    fs::permissions(path, fs::perms::owner_all);
}

TEST(RunScript, AfterARefusedLevelOnlyTheEditorStarts) {
    const TempFolder folder;
    const fs::path& root = folder.path();
    const fs::path source = fs::canonical(EngineConfig::ResourcesBesideProgram().front()).parent_path();
    fs::copy_file(source / "run.sh", root / "run.sh");
    // Stands in for the build: it fails when its second argument is pinloop and succeeds for any
    // other.
    WriteScript(root / "tools/build.sh", "test $2 != pinloop");
    for (const char* program : {"pinloop", "pinloop_editor"}) {
        // Each program appends its own name and arguments to a file beside it, so pinloop_editor
        // run with --editor adds "pinloop_editor --editor".
        WriteScript(root / "build" / program, R"(echo "${0##*/} $*" >> "${0%/*}/started")");
    }
    const auto run = [&root](const std::string& flags) {
        const std::string command = "'" + (root / "run.sh").string() + "' " + flags;
        return std::system(command.c_str());  // NOLINT(cert-env33-c, concurrency-mt-unsafe)
    };

    EXPECT_NE(run("--size 540x960"), 0);
    EXPECT_EQ(run("--size 540x960 --editor"), 0);
    // Both runs would append to this file, so a single line also proves that the first run started
    // neither program.
    EXPECT_EQ(ReadFile(root / "build/started"), "pinloop_editor --size 540x960 --editor\n");
}

}  // namespace
}  // namespace pinloop
