/*
 * Turns requests for an effect into entries of a CallLog, and answers questions from fields that
 * the driver sets. Services that share a log write into one sequence, so the order of calls across
 * them can be read from it. Where a person would answer, as for the gallery and alerts, the
 * callback is connected to a signal and waits for the driver to emit it.
 */
#include "drive/recorded/RecordedServices.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <fmt/core.h>

namespace pimsy {

Channel RecordedAudio::play(std::string_view name, const Playback& playback) {
    _log.record("sound", {{"name", std::string(name)},
                          {"loops", std::to_string(playback.loops)},
                          {"volume", plainDecimal(playback.volume)}});
    // Counts on from 1 even after stopAll, so an old channel does not come to name a newer sound.
    const Channel channel{++_starts};
    if (playback.loops > 1)
        _looping[channel] = name;
    return channel;
}

void RecordedAudio::setVolume(Channel channel, double volume) {
    // A channel that was started without repeats, or before the last stopAll, is not in the map,
    // so its change leaves no entry.
    if (_looping.contains(channel))
        _log.record("volume", {{"name", _looping[channel]}, {"volume", plainDecimal(volume)}});
}

void RecordedAudio::stopAll() {
    _looping.clear();
    _log.record("stopSounds");
}

void RecordedBrowser::post(std::string_view url, const FormFields& fields) {
    std::map<std::string, std::string> details{{"url", std::string(url)}};
    // emplace keeps the entry that is already there: a field called url cannot replace the
    // address, and of two fields with one name the first stays.
    for (const FormField& field : fields)
        details.emplace(field.name, field.value);
    _log.record("link", std::move(details));
}

Handle RecordedGallery::pick(std::function<void(const std::string&)> done) {
    _log.record("gallery");
    open = true;
    return chosen.connect(std::move(done));
}

Handle RecordedDialogs::alert(const AlertDialog& dialog, std::function<void(int)> done) {
    _log.record("alert", {{"title", dialog.title},
                          {"message", dialog.message},
                          {"first", dialog.firstLabel},
                          {"second", dialog.secondLabel}});
    return pressed.connect(std::move(done));
}

void RecordedDevice::share(std::string_view chooserTitle, std::string_view subject, std::string_view body) {
    _log.record("share", {{"title", std::string(chooserTitle)},
                          {"subject", std::string(subject)},
                          {"body", std::string(body)}});
}

bool RecordedDevice::isInstalled(std::string_view package) {
    return std::ranges::count(installed, package) > 0;
}

bool RecordedDevice::isRunning(std::string_view package) {
    return std::ranges::count(running, package) > 0;
}

bool RecordedDevice::launch(std::string_view package) {
    _log.record("launch", {{"package", std::string(package)}});
    return isInstalled(package);
}

std::string RecordedExtension::call(std::string_view function, const std::vector<std::string>& arguments) {
    // Without arguments the format ends in a blank, so "init " is trimmed to "init". A scripted
    // answer is found only under the trimmed text.
    const std::string call(trim(fmt::format("{} {}", function, join(arguments, " "))));
    _log.record("native", {{"call", call}});
    return answers.contains(call) ? answers[call] : "";
}

void RecordedAds::showBanner(BannerSize size, BannerPosition position, int offset, std::string_view name) {
    const std::string call =
        fmt::format("showBanner {} {} {} {}", size == BannerSize::Smart ? "smart" : "medium",
                    static_cast<int>(position), offset, name);
    _log.record("ad", {{"call", std::string(trim(call))}});
}

void RecordedAds::hideBanner(std::string_view name) {
    _log.record("ad", {{"call", std::string(trim(fmt::format("hideBanner {}", name)))}});
}

std::string RecordedPush::registerDevice(std::string_view) {
    _log.record("push", {{"call", "register"}});
    return silent ? "" : "registrationID:recorded";
}

void RecordedPush::unregisterDevice() {
    _log.record("push", {{"call", "unregister"}});
    // The entry is written first, so it comes before whatever the signal's listeners record.
    if (!silent)
        unregistered.emit();
}

} // namespace pimsy
