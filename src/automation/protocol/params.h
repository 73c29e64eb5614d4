// The "params" object of a request, read leniently: a driver may send a number as a text, or the reverse.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace pinloop {

class Params final {
public:
    struct Member {
        std::string text;
        std::any value;
    };

    void Add(std::string name, Member member) { members_[std::move(name)] = std::move(member); }

    // What is absent or unreadable gives "", 0 or false.
    std::string Text(std::string_view name) const;
    float Number(std::string_view name) const;
    bool Flag(std::string_view name) const;
    // An `int` for a whole number that fits one; else a `double`, `bool`, `std::string` or `Json`.
    std::any Value(std::string_view name) const;

private:
    std::map<std::string, Member, std::less<>> members_;
};

}  // namespace pinloop
