/*
 * Hands web addresses, store links and self-submitting forms to xdg-open. An address of another
 * kind is refused before a program is started. launch keeps each opener it starts in _openers, and
 * deliver later asks how it ended, so a failure can show at once or some frames later.
 */
#include "desktop/services/SystemBrowser.h"

#include "desktop/net/Url.h"
#include "desktop/services/Toasts.h"

#include <fmt/core.h>

namespace pimsy {
namespace {

constexpr std::string_view STORE_SCHEME = "market://";
constexpr std::string_view FORM_PAGE = "form.html";

// Writes markup characters as numeric references: a quotation mark becomes the one numbered 34,
// and cannot close the attribute around it.
std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text)
        if (std::string_view("&<>\"'").find(c) == std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("&#{};", static_cast<int>(c));
    return escaped;
}

std::string formPage(std::string_view url, const FormFields& fields) {
    std::string inputs;
    for (const FormField& field : fields)
        inputs += fmt::format("<input type=\"hidden\" name=\"{}\" value=\"{}\">\n", escapeHtml(field.name),
                              escapeHtml(field.value));
    return fmt::format(R"html(<!DOCTYPE html>
<meta charset="utf-8">
<title>Pimsyland</title>
<body onload="document.forms[0].submit()">
<form method="post" action="{}">
{}<noscript><button>OK</button></noscript>
</form>
)html",
                       escapeHtml(url), inputs);
}

} // namespace

void SystemBrowser::open(std::string_view url) {
    const std::string address(url);
    if (webHost(address) || url.starts_with(STORE_SCHEME))
        launch(address);
    else
        reportFailure();
}

void SystemBrowser::post(std::string_view url, const FormFields& fields) {
    // The address is checked before anything is written, and each post uses the same FORM_PAGE.
    if (webHost(std::string(url)) && _storage.write(FORM_PAGE, formPage(url, fields)))
        launch(_storage.folder() / FORM_PAGE);
    else
        reportFailure();
}

void SystemBrowser::launch(const std::string& target) {
    if (auto opener = Process::start({"xdg-open", target}, Process::Output::Dropped))
        _openers.push_back(std::move(*opener));
    else
        reportFailure();
}

void SystemBrowser::deliver() {
    std::erase_if(_openers, [this](Process& opener) {
        // Asking also collects the exit status, without which an ended child would linger as a
        // zombie.
        const auto succeeded = opener.outcome();
        // None, for an opener that still runs, does not equal false, so it is kept and nothing is
        // reported.
        if (succeeded == false)
            reportFailure();
        return succeeded.has_value();
    });
}

void SystemBrowser::reportFailure() {
    _toasts.show("이 기기에서는 링크를 열 수 없습니다.", "This link cannot be opened on this device.");
}

} // namespace pimsy
