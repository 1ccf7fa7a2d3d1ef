/*
 * Hands out record memory by advancing an offset through fixed blocks, keeping a count of live
 * records rather than a list of them. PooledRecord stores the pool's address, or null, in front of
 * each record so that delete can tell where the memory came from. Every allocate needs exactly one
 * deallocate, because the count reaching zero resets or deletes the pool.
 */
#include "page/record_pool.h"

#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define LP_POOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LP_POOL_SANITIZED 1
#endif
#endif

#ifdef LP_POOL_SANITIZED
#include <sanitizer/asan_interface.h>
#endif

namespace lp {
namespace {

constexpr std::size_t kAlign = alignof(std::max_align_t);
// Before each record: the pool it came from, or null for the heap.
constexpr std::size_t kHeader = kAlign;

// With an alignment of 16, size 1 becomes 16 and 17 becomes 32.
constexpr std::size_t rounded(std::size_t size) {
  return (size + kAlign - 1) / kAlign * kAlign;
}

void poison(void* block, std::size_t size) {
#ifdef LP_POOL_SANITIZED
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

void unpoison(void* block, std::size_t size) {
#ifdef LP_POOL_SANITIZED
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block;
  (void)size;
#endif
}

void* with_header(void* block, RecordPool* pool) {
  std::memcpy(block, &pool, sizeof pool);
  return static_cast<std::byte*>(block) + kHeader;
}

}  // namespace

void* RecordPool::allocate(std::size_t size) {
  size = rounded(size);
  if (size > kBlock) throw std::bad_alloc();
  // used_ starts at kBlock, so the first request also lands here. The unused tail of the previous
  // block is given up.
  if (kBlock - used_ < size) {
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlock));
    poison(blocks_.back().get(), kBlock);
    used_ = 0;
  }
  void* block = blocks_.back().get() + used_;
  used_ += size;
  ++live_;
  unpoison(block, size);
  return block;
}

void RecordPool::deallocate(void* block, std::size_t size) {
  poison(block, rounded(size));
  if (--live_ > 0) return;
  if (left_) {
    // No member may be touched after this.
    delete this;
  } else {
    reset();
  }
}

void RecordPool::leave() {
  left_ = true;
  if (live_ == 0) delete this;
}

void RecordPool::reset() {
#ifdef LP_POOL_SANITIZED
  blocks_.clear();
  used_ = kBlock;
#else
  // The first block serves again; a page read anew needs it at once.
  if (blocks_.size() > 1) blocks_.resize(1);
  used_ = blocks_.empty() ? kBlock : 0;
#endif
}

RecordPool& PagePool::get() {
  if (!pool_) pool_ = new RecordPool();
  return *pool_;
}

void PagePool::renew() {
  // A pool without live records was already reset by its last deallocate and can stay.
  if (pool_ && pool_->live() > 0) let_go();
}

void PagePool::let_go() {
  if (pool_) pool_->leave();
  pool_ = nullptr;
}

void* PooledRecord::operator new(std::size_t size) {
  return with_header(::operator new(size + kHeader), nullptr);
}

void* PooledRecord::operator new(std::size_t size, RecordPool& pool) {
  return with_header(pool.allocate(size + kHeader), &pool);
}

void PooledRecord::operator delete(void* record, std::size_t size) {
  void* block = static_cast<std::byte*>(record) - kHeader;
  RecordPool* pool = nullptr;
  std::memcpy(&pool, block, sizeof pool);
  if (pool) {
    pool->deallocate(block, size + kHeader);
  } else {
    ::operator delete(block);
  }
}

void PooledRecord::operator delete(void* record, RecordPool& pool) {
  // The record's size is not known here; 0 poisons nothing but still lowers the live count.
  pool.deallocate(static_cast<std::byte*>(record) - kHeader, 0);
}

}  // namespace lp
