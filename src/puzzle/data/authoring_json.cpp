/*
 * Turns the level data into JSON and back by walking the schema's fields, and spreads it over
 * several files where a field carries a file link. On the way out, TreeWriter stores the value of
 * a linked field in a file of its own and leaves just the file's name in the parent object. On the
 * way in, TreeReader follows that name and fills the field from the file it leads to. A failed
 * write is remembered and reported at the end, while a failed read ends the whole read with an
 * exception.
 */
#include "puzzle/data/authoring_json.h"

#include "engine/core/text.h"
#include "puzzle/data/json_file_system.h"
#include "puzzle/data/schema.h"
#include "puzzle/level/json_members.h"

namespace pinloop {
namespace {

using Data::Field;
using Data::Message;
using Text = std::optional<std::string>;

// Fills in each "$field$" from the members that the object has so far.
std::string LinkedFileName(std::string_view link, const Json& object) {
    // Splitting at the dollar signs leaves the field names at the odd positions: "a$id$b" gives
    // "a", "id" and "b", and with an id of 7 the name becomes "a7b".
    std::vector<std::string> pieces = Split(link, '$');
    for (size_t i = 1; i < pieces.size(); i += 2) {
        const auto member = object.find(pieces[i]);
        // The object is filled in schema order, so a link can name only fields that the schema
        // lists before the linked one.
        if (member == object.end())
            throw std::invalid_argument("Custom Field " + pieces[i] + " is not found");
        // A string is taken as it is, since its JSON text would bring quotation marks into the
        // file name.
        pieces[i] = member->is_string() ? member->get<std::string>() : JsonText(*member);
    }
    return Join(pieces, "");
}

class TreeWriter final {
public:
    void WriteFile(const std::string& name, const Json& value) {
        // One failure does not stop the writing; the remaining files are still attempted.
        if (!JsonFileSystem::Write(name, JsonText(value))) failed_ = true;
    }
    bool failed() const { return failed_; }

    template <class T>
    Json ToJson(const T& value) {
        return value;
    }
    template <class T>
    Json ToJson(const std::optional<T>& value) {
        // An empty optional becomes a null member instead of being left out.
        return value ? ToJson(*value) : Json();
    }
    template <Message T>
    Json ToJson(const std::vector<T>& messages) {
        Json array = Json::array();
        for (const T& message : messages) array.push_back(ToJson(message));
        return array;
    }
    template <Message T>
    Json ToJson(const T& message) {
        Json object = Json::object();
        Data::ForEachField(message, [&](const Field& field, const auto& value) {
            // The value is converted in full before its own file is written, so files linked
            // further down are written before the one that names them.
            Json member = ToJson(value);
            if (field.fileLink) {
                const std::string name = LinkedFileName(field.fileLink, object);
                WriteFile(name, member);
                member = name;
            }
            object[field.name] = std::move(member);
        });
        return object;
    }

private:
    bool failed_ = false;
};

class TreeReader final {
public:
    template <class T>
    static void ReadFile(const std::string& name, T& into) {
        const std::string fileName = name + ".txt";
        const Text text = JsonFileSystem::Read(name);
        if (!text) throw MissingAuthoringFile("Could not find file " + fileName);
        std::string error;
        // Only shape errors are caught here. An exception from a linked file passes through the
        // files above it unchanged, so the message names the file at fault and not its parents.
        try {
            if (const std::optional<Json> json = ParseJson(*text, &error))
                return Read(*json, name.c_str(), into);
        } catch (const JsonShapeError& fault) {
            error = fault.what();
        }
        // Reached by a text that does not parse as well as by one with the wrong shape; error
        // holds the reason in both cases.
        throw std::runtime_error(error + " in " + fileName);
    }

private:
    template <class T>
    static void Read(const Json& value, const char* name, T& into) {
        ReadValue(value, name, into);
    }
    template <class T>
    static void Read(const Json& value, const char* name, std::optional<T>& into) {
        Read(value, name, into.emplace());
    }
    template <Message T>
    static void Read(const Json& array, const char* name, std::vector<T>& messages) {
        ExpectJson(array.is_array(), name, "an array");
        for (const Json& element : array) Read(element, name, messages.emplace_back());
    }
    template <Message T>
    static void Read(const Json& object, const char* name, T& message) {
        ExpectJson(object.is_object(), name, "an object");
        Data::ForEachField(message, [&](const Field& field, auto& value) {
            const Json* member = FindMember(object, field.name);
            // A field without a member keeps the value it had, which in a fresh message is its
            // default.
            if (!member) return;
            if (!field.fileLink) return Read(*member, field.name, value);
            std::string linkedName;
            Read(*member, field.name, linkedName);
            ReadFile(linkedName, value);
        });
    }
};

}  // namespace

Data::Root AuthoringJson::Read(const std::string& name) {
    Data::Root root;
    TreeReader::ReadFile(name, root);
    return root;
}

bool AuthoringJson::Write(const std::string& name, Data::Root& root) {
    Data::ForEachHolder(root, [](ContextHolderBase& holder, const std::string& path) { holder.key = path; });
    TreeWriter writer;
    writer.WriteFile(name, writer.ToJson(root));
    return !writer.failed();
}

std::string AuthoringJson::ToText(const Data::Level2& level) { return JsonText(TreeWriter().ToJson(level)); }

}  // namespace pinloop
