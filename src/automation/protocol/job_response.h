// The reply to a request: a status and a value, and their JSON text.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pinloop {

struct JobResponse {
    // The codes of the WebDriver JSON-wire protocol. The server itself gives only 0 and 13.
    enum class EStatus {
        Success = 0,
        IndexOutOfBounds = 1,
        NoCollection = 2,
        NoString = 3,
        NoStringLength = 4,
        NoStringWrapper = 5,
        NoSuchDriver = 6,
        NoSuchElement = 7,
        NoSuchFrame = 8,
        UnknownCommand = 9,
        ObsoleteElement = 10,
        ElementNotDisplayed = 11,
        InvalidElementState = 12,
        UnhandledError = 13,
        ExpectedError = 14,
        ElementNotSelectable = 15,
        NoSuchDocument = 16,
        UnexpectedJavaScriptError = 17,
        NoScriptResult = 18,
        XPathLookupError = 19,
        NoSuchCollection = 20,
        Timeout = 21,
        NullPointer = 22,
        NoSuchWindow = 23,
        InvalidCookieDomain = 24,
        UnableToSetCookie = 25,
        UnexpectedAlertOpen = 26,
        NoAlertPresent = 27,
        AsyncScriptTimeout = 28,
        InvalidElementCoordinates = 29,
        InvalidSelector = 32,
    };
    // Every member of an object is a text on the wire, numbers too.
    using Object = std::vector<std::pair<std::string, std::string>>;
    using Array = std::vector<Object>;

    std::string ToJson() const;

    std::variant<std::string, Object, Array> Content;
    EStatus Status = EStatus::Success;
};

inline JobResponse StringResponse(std::string text = {}) { return {std::move(text)}; }

inline JobResponse ErrorResponse(std::string message = {}) {
    return {std::move(message), JobResponse::EStatus::UnhandledError};
}

struct JSONResponse {
    static JobResponse FromObject(JobResponse::Object object) { return {std::move(object)}; }
    static JobResponse FromArray(JobResponse::Array array) { return {std::move(array)}; }
};

}  // namespace pinloop
