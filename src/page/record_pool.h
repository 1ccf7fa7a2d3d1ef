#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace lp {

// The memory of the records a page is read into: handed out in order from
// large blocks and taken back whole. A record given back is only counted;
// the blocks are used again once no record of the pool lives, and freed when
// the page has let go of the pool and its last record is gone (a record
// moved to the clipboard keeps its pool alive). Under the address sanitizer
// a record given back is poisoned and the blocks are never used again, so
// that a use after release is still caught.
class RecordPool {
 public:
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;

  void* allocate(std::size_t size);
  void deallocate(void* block, std::size_t size);
  std::size_t live() const { return live_; }

 private:
  friend class PagePool;
  RecordPool() = default;
  ~RecordPool() = default;
  // The page lets go: the pool goes with its last record.
  void leave();
  // No record lives: the blocks are taken back.
  void reset();

  static constexpr std::size_t kBlock = 64 * 1024;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::size_t used_ = kBlock;  // of the last block
  std::size_t live_ = 0;
  bool left_ = false;
};

// A page's hold on its pool, made when the first record asks for it.
class PagePool {
 public:
  PagePool() = default;
  PagePool(const PagePool&) = delete;
  PagePool& operator=(const PagePool&) = delete;
  ~PagePool() { let_go(); }

  RecordPool& get();
  // After the page's records are released: a pool whose records all went
  // with them is used again; one that still lends records elsewhere is
  // let go and the next record starts a new one.
  void renew();

 private:
  void let_go();
  RecordPool* pool_ = nullptr;
};

// Base of the page's records: their storage comes from a pool when `new`
// is given one and from the heap otherwise; `delete` gives it back where it
// came from.
struct PooledRecord {
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, RecordPool& pool);
  static void operator delete(void* record, std::size_t size);
  // Only when a constructor throws.
  static void operator delete(void* record, RecordPool& pool);
};

// An allocator of a pool, for records held by shared pointers.
template <class T>
struct PoolAllocator {
  using value_type = T;
  explicit PoolAllocator(RecordPool& p) : pool(&p) {}
  template <class U>
  PoolAllocator(const PoolAllocator<U>& other) : pool(other.pool) {}
  T* allocate(std::size_t n) { return static_cast<T*>(pool->allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { pool->deallocate(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>& other) const {
    return pool == other.pool;
  }
  RecordPool* pool;
};

}  // namespace lp
