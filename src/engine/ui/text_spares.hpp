#pragma once
// Spares<T>: the pieces of text (runs, lines, segments) that a list let go of, kept with their
// storage (a string's, a vector's) to be handed out again, so that a text laid out again and
// again (a score) reuses them instead of allocating. Belongs to one text; main thread only.
#include <utility>
#include <vector>

namespace eng::ui {

template <class T>
class Spares {
public:
    // Moves every element of the list here and empties the list, which keeps its capacity.
    void TakeAll(std::vector<T>& list) {
        for (T& item : list)
            items_.push_back(std::move(item));
        list.clear();
    }
    void Put(T&& item) { items_.push_back(std::move(item)); }
    // A spare element with whatever it held, or a new one: the caller sets every field.
    T Get() {
        if (items_.empty()) return T{};
        T item = std::move(items_.back());
        items_.pop_back();
        return item;
    }

private:
    std::vector<T> items_;
};

}  // namespace eng::ui
