// The user's language, and the texts of that language from the tables "platformCommonText" and "StringTable".
#pragma once

#include <string>
#include <string_view>

namespace pinloop {

class TypeInfo;

enum class LocaleType { EN, SE, DK, NO, DE, MAX_LOCALE };

// A table is comma-separated: a row of keys, then a row for each language, which starts with its name.
class Locale final {
public:
    static void Describe(TypeInfo& type);

    // From the device's language; English for one that has no texts.
    static LocaleType current();
    // "EN", "SE", "DK", "NO" or "DE".
    static std::string_view name();
    // The key itself when no table holds it.
    static std::string GetString(std::string_view key);
    // Adds that resource's texts; a key that is there already keeps its text. False when it does not exist.
    static bool LoadStringTable(std::string_view resName);
    // The language is fixed for the run, so there is nothing to do.
    static void ReloadLocale() {}
};

// One text in every language, which reads as the current language's.
struct LocaleString {
    std::string EN, SE, DK, NO, DE;

    const std::string& ToString() const;
    operator const std::string&() const { return ToString(); }
    // Any name but the five changes nothing.
    void Set(std::string_view locale, const std::string& value);
    void SetAll(const std::string& value);
};

}  // namespace pinloop
