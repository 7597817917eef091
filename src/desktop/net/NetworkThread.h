#pragma once

#include "desktop/net/Transfer.h"

#include <map>
#include <mutex>
#include <thread>

namespace pimsy {

/// Carries out transfers side by side, away from the frames.
class NetworkThread {
public:
    NetworkThread();

    /// Drops the transfers that are not over.
    ~NetworkThread();

    void start(std::shared_ptr<Transfer> transfer);
    void cancel(Transfer& transfer);

private:
    void run(const std::stop_token& stop);
    void admit();
    void concludeFinished();
    void dropCancelled();
    void drop(CURL* easy);

    Owned<CURLM, curl_multi_cleanup> _multi;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Transfer>> _arrivals;    ///< Guarded by the mutex.
    std::map<CURL*, std::shared_ptr<Transfer>> _running; ///< The thread's own.
    std::jthread _thread;
};

} // namespace pimsy
