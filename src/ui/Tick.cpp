#include "ui/Tick.h"

namespace torvane {

Tick::Tick(TickScheduler& scheduler, QObject* parent) : QObject(parent), driver_(scheduler.driver_) {
    id_ = TickScheduler::add(*scheduler.driver_, [this] { emit timeout(); });
}

Tick::~Tick() {
    if (const auto driver = driver_.lock()) TickScheduler::remove(*driver, id_);
}

void Tick::setInterval(int ms) {
    interval_ = ms;
    if (isActive()) start();
}

void Tick::start() {
    if (const auto driver = driver_.lock()) TickScheduler::start(*driver, id_, TickSchedule::Duration{interval_});
}

void Tick::stop() {
    if (const auto driver = driver_.lock()) TickScheduler::stop(*driver, id_);
}

bool Tick::isActive() const {
    const auto driver = driver_.lock();
    return driver && TickScheduler::active(*driver, id_);
}

}  // namespace torvane
