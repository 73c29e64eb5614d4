/*
 * Writes a reply as JSON text in one pass, with a status number and then a value. The variant's
 * type picks the `Write` overload: a text, an object or an array of objects. Brackets, separators
 * and line breaks all go through shared helpers that track the depth.
 */
#include "automation/protocol/job_response.h"

#include "engine/data/json.h"

namespace pinloop {
namespace {

// Writes the layout that drivers have always been sent, in which a closing bracket lines up with the members.
class ReplyWriter final {
public:
    ReplyWriter() { text_.reserve(kUsualSize); }

    std::string Reply(const JobResponse& response) && {
        Open('{');
        Key("status", true);
        Write(std::to_string(static_cast<int>(response.Status)));
        Key("value", false);
        std::visit([this](const auto& content) { Write(content); }, response.Content);
        Close('}');
        return std::move(text_);
    }

private:
    static constexpr size_t kUsualSize = 4096;
    static constexpr size_t kIndent = 2;

    void Write(const std::string& text) { text_ += JsonText(text); }

    void Write(const JobResponse::Object& object) {
        Open('{');
        for (const auto& member : object) {
            // Compares addresses, not keys, so a repeated key is not taken for the first. `front`
            // is not reached for an empty object.
            Key(member.first, &member == &object.front());
            Write(member.second);
        }
        Close('}');
    }

    void Write(const JobResponse::Array& array) {
        Open('[');
        for (const JobResponse::Object& entry : array) {
            BeginEntry(&entry == &array.front());
            Write(entry);
        }
        Close(']');
    }

    void Key(const std::string& key, bool isFirst) {
        BeginEntry(isFirst);
        Write(key);
        text_ += ": ";
    }

    void BeginEntry(bool isFirst) {
        if (!isFirst) text_ += ", ";
        NewLine();
    }

    void Open(char bracket) {
        text_ += {bracket, ' '};
        ++depth_;
    }

    void Close(char bracket) {
        // Breaks the line before the depth drops, so the outermost bracket is indented by two
        // spaces, like "status" and "value".
        NewLine();
        text_ += bracket;
        --depth_;
    }

    // At depth 2 this adds a line break and four spaces.
    void NewLine() { text_.append(1, '\n').append(depth_ * kIndent, ' '); }

    std::string text_;
    size_t depth_ = 0;
};

}  // namespace

std::string JobResponse::ToJson() const { return ReplyWriter().Reply(*this); }

}  // namespace pinloop
