/*
 * Keeps the table through which handles find their objects. A slot is reserved first and filled by
 * the constructor, and the destructor frees it for reuse. TreeCopy reserves the slots of all
 * copies ahead, so references can name a copy before it exists.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace kitbloom {

Handle Object::Reserve() {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.push_back({});
  }
  const std::uint32_t index = freeSlots_.back();
  freeSlots_.pop_back();
  return {index, slots_[index].generation};
}

Object::Object() : handle_(Reserve()) {
  slots_[handle_.index].object = this;
}

Object::Object(const Object& original) : handle_(TreeCopy::Redirect(original.handle_)) {
  if (handle_ == original.handle_) throw std::logic_error("nodes and components are copied by Node::Copy");
  slots_[handle_.index].object = this;
}

Object::~Object() {
  // The raised generation makes old handles miss: once {3, 1} is gone, slot 3 stands at generation
  // 2 for its next occupant.
  slots_[handle_.index] = {.generation = handle_.generation + 1};
  freeSlots_.push_back(handle_.index);
}

TreeCopy::~TreeCopy() {
  for (Handle original : originals_) Object::slots_[original.index].copy = {};
  running_ = false;
}

void TreeCopy::Include(const Object& original) {
  const Handle copy = Object::Reserve();
  Object::slots_[original.handle_.index].copy = copy;
  originals_.push_back(original.handle_);
}

Handle TreeCopy::CopyOf(Handle handle) {
  if (!Object::Find(handle)) return handle;
  const Handle copy = Object::slots_[handle.index].copy;
  return copy == Handle{} ? handle : copy;
}

void ThrowAbsentRef() {
  throw std::logic_error("followed a reference to something absent");
}

}  // namespace kitbloom
