// Keeps the highest-scoring of the candidates offered to it; the earlier one wins a tie.
#pragma once

#include <optional>
#include <utility>

namespace pinloop {

template <typename T>
class Best final {
public:
    void Offer(T candidate, int score) {
        if (winner_ && score <= score_) return;
        winner_ = std::move(candidate);
        score_ = score;
    }

    std::optional<T> Take() { return std::move(winner_); }

private:
    std::optional<T> winner_;
    int score_ = 0;
};

}  // namespace pinloop
