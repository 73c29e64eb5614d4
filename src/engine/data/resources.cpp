#include "engine/data/resources.h"

#include <fmt/format.h>

#include <set>

#include "engine/data/files.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/state.h"

namespace pinloop {
namespace {

namespace fs = std::filesystem;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Library {
    ByName<PictureRef> pictures;
    ByName<AudioClipRef> sounds;
    ByName<SceneObject::Builder> templates;
};

const std::vector<fs::path>& Folders() { return Engine::Current().config().resourceFolders; }

std::optional<std::string> Read(const std::string& relativePath) {
    if (!StaysInside(relativePath)) return std::nullopt;
    for (const fs::path& folder : Folders()) {
        if (auto bytes = ReadFile(folder / relativePath)) return bytes;
    }
    return std::nullopt;
}

bool Exists(const std::string& relativePath) {
    return StaysInside(relativePath) && std::ranges::any_of(Folders(), [&](const fs::path& folder) {
               std::error_code unreadable;
               return fs::is_regular_file(folder / relativePath, unreadable);
           });
}

template <class Asset, class Decode>
Asset LoadOnce(ByName<Asset>& cache, std::string_view name, std::string_view folder,
               std::string_view extension, Decode decode) {
    if (const auto known = cache.find(name); known != cache.end()) return known->second;
    const std::string path = fmt::format("{}/{}.{}", folder, name, extension);
    std::optional<std::string> bytes = Read(path);
    Asset asset = bytes ? decode(std::string(name), std::move(*bytes)) : nullptr;
    if (!asset) Log::Error(fmt::format("The resource {} is {}.", path, bytes ? "unreadable" : "missing"));
    return cache[std::string(name)] = asset;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
    for (const char* extension : {"txt", "json", "csv", "bytes"}) {
        if (auto text = Read(fmt::format("{}.{}", name, extension))) return text;
    }
    return std::nullopt;
}

PictureRef Resources::LoadPicture(std::string_view name) {
    return LoadOnce(State<Library>().pictures, name, "art", "svg", VectorPicture::FromSvg);
}

const ByName<PictureRef>& Resources::LoadedPictures() { return State<Library>().pictures; }

AudioClipRef Resources::LoadSound(std::string_view name) {
    return LoadOnce(State<Library>().sounds, name, "sounds", "wav", AudioClip::FromWave);
}

bool Resources::HasSound(std::string_view name) { return Exists(fmt::format("sounds/{}.wav", name)); }

std::vector<std::string> Resources::List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> names;
    for (const fs::path& root : Folders()) {
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file()) names.insert(entry.path().stem().string());
        }
    }
    return {names.begin(), names.end()};
}

fs::path Resources::SourceFolder() { return Folders().empty() ? fs::path() : Folders().front(); }

void Resources::UnloadUnused() {
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::erase_if(State<Library>().pictures, unused);
    std::erase_if(State<Library>().sounds, unused);
}

void Resources::AddTemplate(std::string name, SceneObject::Builder builder) {
    State<Library>().templates[std::move(name)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view name) { return State<Library>().templates.contains(name); }

SceneObject* Resources::Instantiate(std::string_view name, SceneObject* parent) {
    const auto& templates = State<Library>().templates;
    const auto found = templates.find(name);
    if (found == templates.end()) {
        Log::Error(fmt::format("The template {} is missing.", name));
        return nullptr;
    }
    return &SceneObject::Build(std::string(name.substr(name.rfind('/') + 1)), parent, found->second);
}

}  // namespace pinloop
