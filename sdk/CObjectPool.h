// CObjectPool<T>: a pool of reusable items (PDUs, picture items) that keeps
// up to 100 returned items, and Singleton<T>, the process-wide instance of
// such a pool (and of the thread manager), created on first use. The
// singleton's lock is never destroyed, so that Get and Destroy work also
// during the host's exit, after the library's static objects are gone.
//
// Threads: Get and Put may be called from any thread. The free lock is
// always taken before the all-objects lock. Destroying a pool destroys
// every item it made, in use or free; callers destroy a pool only when no
// thread uses its items any more (EAS_Clean).
#ifndef SDK_COBJECTPOOL_H
#define SDK_COBJECTPOOL_H

#include <atomic>
#include <deque>
#include <new>
#include <unordered_set>

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_NeverDestroyed.h"
#include "sdk/IPdu.h"

// What an object made by a pool holds besides what it owns: its block
// with the allocator's share, and its entry in the pool's all-objects set
// (a node of two pointers in a block of its own, and a bucket).
constexpr size_t PooledObjectCharge(size_t objectSize) {
  return objectSize + kAllocationOverhead + 2 * sizeof(void*) + kAllocationOverhead +
         sizeof(void*);
}

template <typename T>
class CObjectPool : public IPoolBase {
 public:
  static constexpr size_t MaxFreeObjects = 100;

  CObjectPool() = default;
  CObjectPool(const CObjectPool&) = delete;
  CObjectPool& operator=(const CObjectPool&) = delete;

  ~CObjectPool() override {
    {
      QZ_Guard<QZ_Mutex> guard(freeLock_);
      free_.clear();
    }
    std::unordered_set<T*> all;
    {
      QZ_Guard<QZ_Mutex> guard(allLock_);
      all.swap(all_);
    }
    // Destroyed outside the lock: a destroyed item may release items of
    // another pool.
    for (T* item : all) {
      item->ownerPool = nullptr;
      delete item;
    }
  }

  // An item ready for use, with count 0; null when memory ran out.
  T* Get() {
    QZ_Guard<QZ_Mutex> guard(freeLock_);
    if (!free_.empty()) {
      T* item = free_.front();
      free_.pop_front();
      item->Reset();
      return item;
    }
    T* item = new (std::nothrow) T;
    if (item == nullptr) return nullptr;
    item->ownerPool = this;
    QZ_Guard<QZ_Mutex> allGuard(allLock_);
    all_.insert(item);
    return item;
  }

  int Put(IPdu* base) override {
    T* item = static_cast<T*>(base);
    QZ_Guard<QZ_Mutex> guard(freeLock_);
    if (free_.size() < MaxFreeObjects) {
      free_.push_back(item);
      return 0;
    }
    {
      QZ_Guard<QZ_Mutex> allGuard(allLock_);
      all_.erase(item);
    }
    item->ownerPool = nullptr;
    delete item;
    return 0;
  }

  size_t FreeCount() {
    QZ_Guard<QZ_Mutex> guard(freeLock_);
    return free_.size();
  }
  size_t ObjectCount() {
    QZ_Guard<QZ_Mutex> guard(allLock_);
    return all_.size();
  }

 private:
  QZ_Mutex freeLock_;
  std::deque<T*> free_;  // oldest returned first; guarded by freeLock_
  QZ_Mutex allLock_;
  std::unordered_set<T*> all_;  // every item made and not destroyed; guarded by allLock_
};

template <typename T>
class Singleton {
 public:
  // The instance, created on first use (null only when memory ran out).
  static T* Get() {
    T* now = instance_.load(std::memory_order_acquire);
    if (now != nullptr) return now;
    QZ_Guard<QZ_Mutex> guard(*lock_);
    now = instance_.load(std::memory_order_relaxed);
    if (now == nullptr) {
      now = new (std::nothrow) T;
      instance_.store(now, std::memory_order_release);
    }
    return now;
  }
  // The instance if it exists, without creating it.
  static T* Peek() { return instance_.load(std::memory_order_acquire); }
  // Destroys the instance; the next Get creates a new one.
  static void Destroy() {
    if (instance_.load(std::memory_order_acquire) == nullptr) return;
    QZ_Guard<QZ_Mutex> guard(*lock_);
    T* now = instance_.exchange(nullptr);
    delete now;
  }

 private:
  static std::atomic<T*> instance_;
  static QZ_NeverDestroyed<QZ_Mutex> lock_;
};

template <typename T>
std::atomic<T*> Singleton<T>::instance_{nullptr};
template <typename T>
QZ_NeverDestroyed<QZ_Mutex> Singleton<T>::lock_;

#endif  // SDK_COBJECTPOOL_H
