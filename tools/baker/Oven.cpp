/*
 * Collects the assets of all jobs, baking only those that the cache lacks. Keys and lookups come
 * first, on the calling thread, because the cache's key function is not for several threads; then
 * workers bake the rest and store each result. Results are gathered once all workers have
 * finished.
 */
#include "baker/Oven.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ostream>
#include <thread>

namespace rampiro::baker {

namespace {

struct Order {
    const Job& job;
    std::string key;
    std::optional<BakedAssets> result;
    std::string failure;
};

void bake(Order& order, const Cache& cache) {
    try {
        order.result = order.job.bake();
        cache.store(order.key, *order.result);
    } catch (const std::exception& error) {
        // The message starts with the job's name and so is never empty, which is how runJobs
        // recognises a failure. An error while storing counts as one too, even though the result
        // is already set.
        order.failure = order.job.name + ": " + error.what();
    }
}

void bakeInParallel(const std::vector<Order*>& orders, const Cache& cache, std::ostream& progress) {
    std::atomic<std::size_t> next = 0;
    std::mutex reporting;
    std::size_t done = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < orders.size(); index = next++) {
            bake(*orders[index], cache);
            const std::scoped_lock lock(reporting);
            progress << '[' << ++done << '/' << orders.size() << "] Baking " << orders[index]->job.name
                     << std::endl;
        }
    };
    // The core count may be reported as 0, hence the minimum of one. The threads are declared
    // last, so they are destroyed and joined before the counters and the mutex that they use.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
}

} // namespace

BakedAssets runJobs(const std::vector<Job>& jobs, Cache& cache, std::ostream& progress) {
    std::vector<Order> orders;
    for (const Job& job : jobs) {
        const std::string key = cache.keyOf(job);
        orders.push_back({job, key, cache.find(key)});
    }
    std::vector<Order*> stale;
    // Pointers are taken only now that the vector is complete, since growth would move the orders.
    for (Order& order : orders) {
        if (!order.result) {
            stale.push_back(&order);
        }
    }
    bakeInParallel(stale, cache, progress);

    BakedAssets assets;
    std::string failures;
    for (Order& order : orders) {
        if (order.failure.empty()) {
            std::ranges::move(*order.result, std::back_inserter(assets));
        } else {
            failures += "\n  " + order.failure;
        }
    }
    if (!failures.empty()) {
        throw std::runtime_error("some assets could not be baked:" + failures);
    }
    return assets;
}

} // namespace rampiro::baker
