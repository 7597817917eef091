/*
 * Keeps the single instances in the order they were made and releases them from the back.
 */
#include "core/SingleInstance.h"

#include <vector>

namespace pimsy {
namespace {

std::vector<std::shared_ptr<void>>& instances() {
    static std::vector<std::shared_ptr<void>> all;
    return all;
}

} // namespace

void detail::keepInstance(std::shared_ptr<void> instance) {
    instances().push_back(std::move(instance));
}

void dropInstances() {
    while (!instances().empty()) {
        // Taken off the list first, the instance is released at the end of the pass, when the
        // vector is no longer being changed.
        const auto newest = std::move(instances().back());
        instances().pop_back();
    }
}

} // namespace pimsy
