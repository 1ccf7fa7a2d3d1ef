#pragma once
#include <memory>
#include <type_traits>

namespace lp {

// The page model's chains own their next element. Releasing a chain one
// element at a time keeps the destructor depth constant however long the
// chain is (pages hold thousands of records).
template <class T>
void release_chain(std::unique_ptr<T>& head) {
  while (head) head = std::move(head->next);
}

// The last element of a chain, or nullptr.
template <class T>
T* chain_last(T* first) {
  if (!first) return nullptr;
  while (first->next) first = first->next.get();
  return first;
}

// The element at `index` (from 0), or nullptr when the chain is shorter.
template <class T>
T* chain_at(T* first, int index) {
  if (index < 0) return nullptr;
  for (; first && index > 0; --index) first = first->next.get();
  return first;
}

template <class T>
int chain_length(const T* first) {
  int n = 0;
  for (; first; first = first->next.get()) ++n;
  return n;
}

// The owning pointer that holds `element`: its predecessor's next, or the
// head.
template <class T>
std::unique_ptr<T>& owner_of(std::unique_ptr<T>& head, T& element) {
  return element.prev ? element.prev->next : head;
}

// Takes `element` out of its chain and hands back its ownership.
template <class T>
std::unique_ptr<T> unlink_element(std::unique_ptr<T>& head, T& element) {
  std::unique_ptr<T>& holder = owner_of(head, element);
  std::unique_ptr<T> taken = std::move(holder);
  holder = std::move(taken->next);
  if (holder) holder->prev = taken->prev;
  taken->prev = nullptr;
  return taken;
}

// Links `element` in front of `before` (which must be in the chain), or at
// the end when `before` is nullptr. Answers the linked element.
template <class T>
T& link_before(std::unique_ptr<T>& head, std::type_identity_t<T>* before,
               std::unique_ptr<T> element) {
  T* raw = element.get();
  if (!before) {
    T* last = chain_last(head.get());
    raw->prev = last;
    (last ? last->next : head) = std::move(element);
    return *raw;
  }
  std::unique_ptr<T>& holder = owner_of(head, *before);
  raw->prev = before->prev;
  raw->next = std::move(holder);
  before->prev = raw;
  holder = std::move(element);
  return *raw;
}

// Links `element` right after `after`.
template <class T>
T& link_after(T& after, std::unique_ptr<T> element) {
  T* raw = element.get();
  raw->prev = &after;
  raw->next = std::move(after.next);
  if (raw->next) raw->next->prev = raw;
  after.next = std::move(element);
  return *raw;
}

}  // namespace lp
