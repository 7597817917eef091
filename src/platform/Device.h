#pragma once

#include "core/Handle.h"
#include "platform/Http.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pimsy {

/// The running app as the system sees it.
class AppRuntime {
public:
    virtual ~AppRuntime() = default;

    /// The locale's full name, such as "ko-KR".
    [[nodiscard]] virtual std::string locale() const = 0;
    virtual void keepAwake(bool awake) = 0;

    /// While on, the keyboard or input method delivers text.
    virtual void setTextInput(bool on) = 0;

    /// Ends the app once the present frame is over.
    virtual void quit() = 0;

    /// Milliseconds since the app started, on a clock that never goes back and runs on while frames are late,
    /// the process stands still or the device sleeps, as the server's clock does.
    [[nodiscard]] virtual std::int64_t uptimeMs() const = 0;
};

class DeviceIdentity {
public:
    virtual ~DeviceIdentity() = default;

    [[nodiscard]] virtual std::string deviceId() = 0;

    /// The answer comes between frames, or never.
    virtual Handle requestAdvertisingId(std::function<void(const std::string&)> answer) = 0;
};

struct Contact {
    std::string phones;
    std::string compositename;
};

/// The native half of the device utilities.
class DeviceUtilities {
public:
    virtual ~DeviceUtilities() = default;

    [[nodiscard]] virtual std::vector<Contact> contacts() = 0;
    [[nodiscard]] virtual std::string ownPhoneNumber() = 0;
    virtual void share(std::string_view chooserTitle, std::string_view subject, std::string_view body) = 0;
    virtual void toast(std::string_view text) = 0;
    [[nodiscard]] virtual bool isInstalled(std::string_view package) = 0;
    [[nodiscard]] virtual bool isRunning(std::string_view package) = 0;
    [[nodiscard]] virtual bool launch(std::string_view package) = 0;
};

/// Opens pages outside the app. Only http, https and the store's scheme are opened.
class Browser {
public:
    virtual ~Browser() = default;

    virtual void open(std::string_view url) = 0;
    virtual void post(std::string_view url, const FormFields& fields) = 0;
};

class Gallery {
public:
    virtual ~Gallery() = default;

    [[nodiscard]] virtual bool available() const = 0;

    /// Lets the player choose a picture. Its file's bytes come between frames; a cancelled choice brings
    /// nothing.
    virtual Handle pick(std::function<void(const std::string& bytes)> chosen) = 0;
};

struct AlertDialog {
    std::string title;
    std::string message;
    std::string firstLabel;
    std::string secondLabel;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Shows the dialog without blocking; `pressed` gets 0 for its first button and 1 for its second.
    virtual Handle alert(const AlertDialog& dialog, std::function<void(int button)> pressed) = 0;
};

} // namespace pimsy
