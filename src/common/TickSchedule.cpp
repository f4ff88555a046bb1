#include "common/TickSchedule.h"

#include <algorithm>
#include <utility>

namespace torvane {

TickSchedule::Id TickSchedule::add(std::function<void()> run) {
    entries_.push_back(std::make_unique<Entry>(Entry{nextId_, std::move(run), {}}));
    return nextId_++;
}

TickSchedule::Id TickSchedule::addPaced(PacedRun run) {
    entries_.push_back(std::make_unique<Entry>(Entry{nextId_, {}, std::move(run)}));
    return nextId_++;
}

void TickSchedule::remove(Id id) {
    Entry* e = find(id);
    if (!e) return;
    e->active = false;
    e->removed = true;  // a run under way may be this entry's own: erased once the runs are over
    if (running_ == 0) std::erase_if(entries_, [](const std::unique_ptr<Entry>& x) { return x->removed; });
}

void TickSchedule::start(Id id, Duration period, Clock::time_point now) {
    Entry* e = find(id);
    if (!e) return;
    e->period = std::max(period, Duration{1});
    if (!epoch_) epoch_ = now;
    // The first point of the entry's grid after now: every entry's runs lie on multiples of its
    // period from one common origin, so entries of one period share their wakeups, and so do
    // periods that divide one another (10 ms with 200 ms) or meet (200 ms with 500 ms, each
    // second), whenever each was started.
    const auto sinceEpoch = now - *epoch_;
    e->due = sinceEpoch < Duration::zero() ? now + e->period
                                           : *epoch_ + e->period * (sinceEpoch / e->period + 1);
    e->startOrder = ++starts_;
    e->active = true;
}

void TickSchedule::stop(Id id) {
    if (Entry* e = find(id)) e->active = false;
}

bool TickSchedule::active(Id id) const {
    const Entry* e = find(id);
    return e && e->active;
}

TickSchedule::Duration TickSchedule::period(Id id) const {
    const Entry* e = find(id);
    return e ? e->period : Duration{0};
}

std::optional<TickSchedule::Clock::time_point> TickSchedule::nextDue() const {
    std::optional<Clock::time_point> next;
    for (const auto& e : entries_)
        if (e->active && (!next || e->due < *next)) next = e->due;
    return next;
}

int TickSchedule::runDue(Clock::time_point now) {
    // The entries due now, earliest first, then by start. A run may add, start, stop or
    // remove entries (the vector may grow): each is looked up again by id before it runs.
    std::vector<Due> nested;
    std::vector<Due>& due = running_ == 0 ? due_ : nested;
    due.clear();
    for (const auto& e : entries_)
        if (e->active && e->due <= now) due.push_back({e->due, e->startOrder, e->id});
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.startOrder < b.startOrder;
    });

    int ran = 0;
    ++running_;
    for (const Due& d : due) {
        Entry* e = find(d.id);
        // Stopped, or started afresh by an earlier run of this wakeup.
        if (!e || !e->active || e->startOrder != d.startOrder || e->due != d.due) continue;
        // The next run keeps the step; periods that went by meanwhile are skipped.
        const auto missed = (now - e->due) / e->period;
        e->due += e->period * (missed + 1);
        ++ran;
        // A removal while it runs waits for the end of this wakeup.
        if (!e->paced) {
            e->run();
            continue;
        }
        const Clock::duration idle = e->paced();
        // Put aside when the run stopped or started the entry afresh.
        if (idle <= Clock::duration::zero() || !e->active || e->removed || e->startOrder != d.startOrder) continue;
        // The first point of the grid at or after the end of the while.
        const Clock::duration behind = now + idle - e->due;
        if (behind > Clock::duration::zero())
            e->due += e->period * ((behind + e->period - Clock::duration{1}) / e->period);
    }
    --running_;
    if (running_ == 0) std::erase_if(entries_, [](const std::unique_ptr<Entry>& x) { return x->removed; });
    return ran;
}

TickSchedule::Entry* TickSchedule::find(Id id) {
    for (const auto& e : entries_)
        if (e->id == id && !e->removed) return e.get();
    return nullptr;
}

const TickSchedule::Entry* TickSchedule::find(Id id) const {
    for (const auto& e : entries_)
        if (e->id == id && !e->removed) return e.get();
    return nullptr;
}

}  // namespace torvane
