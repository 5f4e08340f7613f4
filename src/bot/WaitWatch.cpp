/*
 * Adds up runs of consecutive waiting frames and keeps the longest run per place. Frame opens a
 * wait, lets it grow and, on a frame of another kind, has Close file it in longest_. The queries
 * close a copy, so asking in the middle of a wait does not end it.
 */
#include "bot/WaitWatch.h"

#include <algorithm>
#include <cstdio>

namespace bot {

bool WaitWatch::IsWaiting(const std::string& state) {
    // "waiting for the strand to grow", "the pot is cooked; waiting for the phase panel", "the
    // round is over": the players say so when there is nothing to touch.
    return state.find("waiting") != std::string::npos || state.find("is over") != std::string::npos;
}

void WaitWatch::Frame(const std::string& scene, double seconds, FrameKind kind,
                      const std::string& state) {
    if (kind != FrameKind::waiting) {
        Close();
        return;
    }
    if (!open_) {
        open_ = true;
        from_ = scene;
        seconds_ = 0;
        states_.clear();
    }
    // Overwritten on each waiting frame, so just the first and last scenes name the place: A, B, C
    // is filed as "A -> C", but A, B, A as plain "A".
    to_ = scene;
    seconds_ += seconds;
    states_[state] += seconds;
}

void WaitWatch::Close() {
    if (!open_) return;
    open_ = false;
    const std::string place = from_ == to_ ? from_ : from_ + " -> " + to_;
    Longest& best = longest_[place];
    // On a tie the earlier wait keeps its text.
    if (seconds_ <= best.seconds) return;
    best.seconds = seconds_;
    // Time is summed per state, so two separate seconds of one state outweigh a single 1.5 s of
    // another.
    const auto most =
        std::max_element(states_.begin(), states_.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    best.what = most == states_.end() ? std::string() : most->first;
}

std::map<std::string, WaitWatch::Longest> WaitWatch::longest() const {
    WaitWatch copy = *this;
    copy.Close();
    return copy.longest_;
}

std::vector<std::string> WaitWatch::Report() const {
    const std::map<std::string, Longest> all = longest();
    std::vector<std::pair<std::string, Longest>> rows(all.begin(), all.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.second.seconds > b.second.seconds;
    });
    std::vector<std::string> lines;
    for (const auto& [place, wait] : rows) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f s", wait.seconds);
        lines.push_back(std::string(seconds) + "  " + place + "  (" + wait.what + ")");
    }
    return lines;
}

}  // namespace bot
