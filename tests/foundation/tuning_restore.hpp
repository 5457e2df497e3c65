#pragma once
// Puts every remotely tuned GameConfig field back as it was when the guard was made, so a test
// that applies remote values leaves the table as it found it.
#include <variant>
#include <vector>

#include "foundation/remote_tuning.hpp"

namespace br::testing {

class TuningRestore {
public:
    TuningRestore() {
        for (const RemoteTuningKey& entry : RemoteTuningKeys()) {
            saved_.push_back(std::visit([](auto* field) -> Saved { return *field; }, entry.target));
        }
    }
    ~TuningRestore() {
        size_t i = 0;
        for (const RemoteTuningKey& entry : RemoteTuningKeys()) {
            std::visit(
                [&](auto* field) {
                    *field = std::get<std::remove_reference_t<decltype(*field)>>(saved_[i]);
                },
                entry.target);
            ++i;
        }
    }
    TuningRestore(const TuningRestore&) = delete;
    TuningRestore& operator=(const TuningRestore&) = delete;

private:
    using Saved = std::variant<Color, int, float>;
    std::vector<Saved> saved_;
};

}  // namespace br::testing
