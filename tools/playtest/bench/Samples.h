#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace playtest {

/// Measurements of one quantity. There must be at least one before any is asked for.
class Samples {
public:
    void add(double value) { m_values.push_back(value); }

    /// Adds the milliseconds that `work` takes by the wall clock, so that waiting counts too.
    void time(auto work) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        work();
        add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    double median() const { return percentile(50); }
    double p99() const { return percentile(99); }
    double max() const { return std::ranges::max(m_values); }

private:
    /// The smallest value that so many in a hundred do not exceed.
    double percentile(std::size_t percent) const {
        std::vector<double> sorted = m_values;
        std::ranges::sort(sorted);
        return sorted.at((sorted.size() * percent - 1) / 100);
    }

    std::vector<double> m_values;
};

} // namespace playtest
