/*
 * Drives all transfers with one libcurl multi handle on one thread. start and cancel, called from
 * outside it, only leave word, in _arrivals or in the transfer's flag, and wake the loop. run then
 * takes new transfers in, drives them, and concludes or drops them.
 */
#include "desktop/net/NetworkThread.h"

#include <csignal>

namespace pimsy {
namespace {

constexpr int LONGEST_SLEEP_MS = 60'000;

} // namespace

NetworkThread::NetworkThread() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    // A peer that hangs up must fail its request, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    _multi.reset(curl_multi_init());
    _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

// The wake-up ends a poll that could otherwise last a minute. _thread is declared last, so it is
// joined before _multi is destroyed.
NetworkThread::~NetworkThread() {
    _thread.request_stop();
    curl_multi_wakeup(_multi.get());
}

void NetworkThread::start(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(_mutex);
    _arrivals.push_back(std::move(transfer));
    curl_multi_wakeup(_multi.get());
}

void NetworkThread::cancel(Transfer& transfer) {
    transfer.cancelled = true;
    curl_multi_wakeup(_multi.get());
}

void NetworkThread::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        admit();
        dropCancelled();
        int stillRunning = 0;
        curl_multi_perform(_multi.get(), &stillRunning);
        concludeFinished();
        // A wake-up that comes before this poll makes it return at once, so a transfer that
        // arrives after admit is not left waiting.
        curl_multi_poll(_multi.get(), nullptr, 0, LONGEST_SLEEP_MS, nullptr);
    }
    while (!_running.empty())
        drop(_running.begin()->first);
}

void NetworkThread::admit() {
    const std::scoped_lock lock(_mutex);
    for (const auto& transfer : _arrivals) {
        curl_multi_add_handle(_multi.get(), transfer->easy());
        _running[transfer->easy()] = transfer;
    }
    _arrivals.clear();
}

void NetworkThread::concludeFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
        _running.at(message->easy_handle)->conclude(message->data.result);
        drop(message->easy_handle);
    }
}

void NetworkThread::dropCancelled() {
    // Steps on before the drop, which invalidates the iterator of the erased entry.
    for (auto next = _running.begin(); next != _running.end();)
        if (const auto entry = next++; entry->second->cancelled)
            drop(entry->first);
}

void NetworkThread::drop(CURL* easy) {
    // Must come before the erase, which may free the handle with the last reference to its
    // Transfer.
    curl_multi_remove_handle(_multi.get(), easy);
    _running.erase(easy);
}

} // namespace pimsy
