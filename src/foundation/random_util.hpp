#pragma once
// Shuffling with a shared pseudo-random generator. Main thread only (the shared generator is not
// guarded).
#include <cstddef>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace br {

class RandomUtil {
public:
    RandomUtil() = delete;

    // The generator used when a caller passes none: seeded from the clock on first use. A run that
    // must repeat itself seeds it (SharedRandom().seed(n)).
    static std::mt19937& SharedRandom();

    // Fisher-Yates: while n > 1, draw k uniformly from 0 to n - 1, lower n by 1 and swap the
    // elements at k and n. Every order is equally likely; 0 or 1 element is left as it is.
    template <class T>
    static void Shuffle(std::span<T> list, std::mt19937& generator) {
        for (std::size_t n = list.size(); n > 1;) {
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, std::mt19937& generator) {
        Shuffle(std::span<T>(list), generator);
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(std::span<T>(list), SharedRandom());
    }
};

}  // namespace br
