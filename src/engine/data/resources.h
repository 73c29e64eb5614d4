// Read-only content by name: the files under resources/, and the templates that the layers register.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_object.h"

namespace pinloop {

// A name is a path with "/" and without the file's extension. It can never lead outside the resource folders.
class Resources final {
public:
    // The bytes of <name>.txt, .json, .csv or .bytes, read anew on each call. Absence is the caller's to
    // report.
    static std::optional<std::string> LoadText(std::string_view name);
    // art/<name>.svg. A missing or unreadable one is logged once and gives null.
    static PictureRef LoadPicture(std::string_view name);
    // By name; null for those that are missing.
    static const std::map<std::string, PictureRef, std::less<>>& LoadedPictures();
    // sounds/<name>.wav, likewise.
    static AudioClipRef LoadSound(std::string_view name);
    // Whether there is such a file, which is cheaper to learn than its samples.
    static bool HasSound(std::string_view name);
    // The names of the files in a resource folder, without extensions, sorted.
    static std::vector<std::string> List(std::string_view folder);
    // The folder that designers edit.
    static std::filesystem::path SourceFolder();
    // Frees the pictures and sounds that nothing holds.
    static void UnloadUnused();

    // A later template replaces an earlier one of the same name.
    static void AddTemplate(std::string name, SceneObject::Builder builder);
    static bool HasTemplate(std::string_view name);
    // A new object named after the last part of `name`. A missing template is logged and gives null.
    static SceneObject* Instantiate(std::string_view name, SceneObject* parent = nullptr);
};

}  // namespace pinloop
