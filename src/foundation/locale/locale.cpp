/*
 * Maps the device's language to one of five and looks texts up in it. `Locale` works through one
 * shared `StringTable`, whose constructor reads two tables; a later load can add keys but not
 * change a text. Each load merges a single row, chosen by the language current at that moment.
 * `LocaleString` uses no table: it picks among its own five members through the same language
 * list.
 */
#include "foundation/locale/locale.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/data/resources.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/state.h"
#include "foundation/locale/csv_file.h"

namespace pinloop {
namespace {

struct Language {
    std::string_view name;
    // A pointer to member, so one entry can both read and write that language's text in any
    // `LocaleString`.
    std::string LocaleString::*text;
};

// In the order of `LocaleType`.
constexpr Language kLanguages[] = {{"EN", &LocaleString::EN},
                                   {"SE", &LocaleString::SE},
                                   {"DK", &LocaleString::DK},
                                   {"NO", &LocaleString::NO},
                                   {"DE", &LocaleString::DE}};

// The enum value is the array index, so a new `LocaleType` needs its entry at the same position.
// `MAX_LOCALE` has none, and `current()` does not return it.
const Language& CurrentLanguage() { return kLanguages[static_cast<size_t>(Locale::current())]; }

class StringTable final {
public:
    // The order matters: the first text stored for a key stays, so "platformCommonText" wins over
    // "StringTable".
    StringTable() {
        Load("platformCommonText");
        Load("StringTable");
    }

    bool Load(std::string_view resName) {
        const auto text = Resources::LoadText(resName);
        if (!text) {
            Log::Warning(fmt::format("stringTable [{}] not found", resName));
            return false;
        }
        CsvFileReader reader(std::make_unique<std::istringstream>(*text));
        CsvRow header;
        if (!reader.ReadRow(header)) return true;
        // Without a row for the language, the last one serves.
        CsvRow row = header;
        while (reader.ReadRow(row) && row.front() != Locale::name()) continue;
        Merge(header, row);
        return true;
    }

    // The result may be a view of the caller's `key`, so it must not outlive that text;
    // `GetString` copies it at once.
    std::string_view Find(std::string_view key) const {
        const auto found = texts_.find(key);
        return found == texts_.end() ? key : found->second;
    }

private:
    // Cell 0 holds the language name, so pairing starts at 1. With 4 header cells and 3 row cells,
    // cells 1 and 2 are stored and the error names header cell 3.
    void Merge(const CsvRow& header, const CsvRow& row) {
        const size_t paired = std::min(header.size(), row.size());
        for (size_t i = 1; i < paired; ++i) texts_.emplace(header[i], row[i]);
        if (header.size() == row.size()) return;
        Log::Error("Miss match Locale String Table : " +
                   (paired < header.size() ? header[paired] : "no key for " + row[paired]));
    }

    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace

void Locale::Describe(TypeInfo& type) {
    type.Static("name", &name)
        .Static("GetString", &GetString)
        .Static("LoadStringTable", &LoadStringTable)
        .Static("ReloadLocale", &ReloadLocale);
}

LocaleType Locale::current() {
    const std::string& language = Application::Device().language;
    if (language == "sv") return LocaleType::SE;
    if (language == "da") return LocaleType::DK;
    // The general code for Norwegian and those of its two written forms share one set of texts.
    if (language == "no" || language == "nb" || language == "nn") return LocaleType::NO;
    if (language == "de") return LocaleType::DE;
    return LocaleType::EN;
}

std::string_view Locale::name() { return CurrentLanguage().name; }

std::string Locale::GetString(std::string_view key) { return std::string(State<StringTable>().Find(key)); }

bool Locale::LoadStringTable(std::string_view resName) { return State<StringTable>().Load(resName); }

const std::string& LocaleString::ToString() const { return this->*CurrentLanguage().text; }

void LocaleString::Set(std::string_view locale, const std::string& value) {
    for (const Language& language : kLanguages) {
        if (language.name == locale) this->*language.text = value;
    }
}

void LocaleString::SetAll(const std::string& value) {
    for (const Language& language : kLanguages) this->*language.text = value;
}

}  // namespace pinloop
