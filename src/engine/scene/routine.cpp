/*
 * Runs coroutines in steps spread over frames. Each co_await passes through await_transform, which
 * writes the current frame and a due time into the promise, and Advance resumes the body once the
 * World's clock has passed both. Stopping only marks an entry; the coroutine itself is destroyed
 * when Advance erases it.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace kitbloom {

void Routine::promise_type::unhandled_exception() {
  Guarded("a routine", [] { throw; });
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  const Time& time = World::Current().GetTime();
  // Only one of the two times is set here; the other is left from an earlier wait that is already
  // over.
  frame = time.frame;
  gameTime = time.game + wait.count;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
  const Time& time = World::Current().GetTime();
  frame = time.frame;
  realTime = time.real + wait.count;
  return {};
}

void RoutineHandle::Stop() const {
  if (auto* entry = World::Current().GetRoutines().Find(id_)) entry->stopped = true;
}

RoutineHandle Routines::Start(const Component& owner, Routine routine) {
  const RoutineHandle handle(++lastId_);
  // Taken before the move empties `routine`. The first step runs at once and may start routines,
  // which can move the entries but not the coroutine.
  const auto body = routine.body_;
  entries_.push_back({handle.id_, owner.GetHandle(), std::move(routine)});
  body.resume();
  return handle;
}

void Routines::StopAll(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner.GetHandle()) entry.stopped = true;
  }
}

void Routines::Advance() {
  // `count` is fixed beforehand, as a routine started during this pass has already had its first
  // step.
  const Time& time = World::Current().GetTime();
  // A step may start routines, so entries are reached by index, and are only ever erased here.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    if (!entries_[i].IsRunning()) continue;
    const auto body = entries_[i].routine.body_;
    const Routine::promise_type& wait = body.promise();
    if (time.frame > wait.frame && HasCome(time.game, wait.gameTime) && HasCome(time.real, wait.realTime)) {
      body.resume();
    }
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.IsRunning(); });
}

Routines::Entry* Routines::Find(std::uint64_t id) {
  const auto found = std::ranges::find(entries_, id, &Entry::id);
  return found == entries_.end() ? nullptr : &*found;
}

}  // namespace kitbloom
