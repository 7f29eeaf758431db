/*
 * Tests pooled reference-counted items, the lazily created Singleton and the shared sequence
 * counter. Get takes an item from the free list or makes one, and its last Release sends it back
 * through ownerPool, or destroys it when the free list is full. Two tests repeat this work from
 * four threads at once.
 */
#include "sdk/CObjectPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "sdk/SequenceCounter.h"

namespace {

// Atomic because the threaded test can construct items on several threads at the same time.
std::atomic<int> g_alive{0};

struct Item : IPdu {
  Item() { ++g_alive; }
  ~Item() override { --g_alive; }
  // Must call the base version, which clears inherited state such as delay; otherwise a reused
  // item would carry its last user's settings.
  void Reset() override {
    IPdu::Reset();
    value = 0;
  }
  size_t Charge() const override { return sizeof(Item); }
  int value = 0;
};

TEST(CObjectPool, ReturnedItemsAreReusedOldestFirstAndReset) {
  {
    CObjectPool<Item> pool;
    Item* a = pool.Get();
    Item* b = pool.Get();
    ASSERT_NE(a, b);
    EXPECT_EQ(&pool, a->ownerPool);
    a->value = 5;
    a->delay = 9;
    a->AddRef();
    a->Release();  // last reference: back to the pool
    b->Release();  // never AddRef'ed: back to the pool as well
    EXPECT_EQ(2u, pool.FreeCount());
    Item* again = pool.Get();
    EXPECT_EQ(a, again);
    EXPECT_EQ(0, again->value);
    EXPECT_EQ(0, again->delay);
    EXPECT_EQ(0u, again->RefCount());
    EXPECT_EQ(b, pool.Get());
    EXPECT_EQ(2u, pool.ObjectCount());
  }
  EXPECT_EQ(0, g_alive.load());  // the pool destroyed the items in use too
}

// With 101 items returned, the last finds the free list full and is destroyed, so both counts end
// at 100.
TEST(CObjectPool, KeepsAtMostOneHundredFreeItems) {
  CObjectPool<Item> pool;
  std::vector<Item*> items;
  for (int i = 0; i < 101; ++i) items.push_back(pool.Get());
  for (Item* item : items) item->Release();
  EXPECT_EQ(100u, pool.FreeCount());
  EXPECT_EQ(100u, pool.ObjectCount());
}

TEST(CObjectPool, GetAndReleaseFromManyThreads) {
  CObjectPool<Item> pool;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&pool] {
      for (int i = 0; i < 2000; ++i) {
        Item* item = pool.Get();
        item->AddRef();
        item->Release();
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_LE(pool.ObjectCount(), 100u);
}

// Construction and destruction balance, so made is the number of objects alive now, not of those
// ever created.
struct Counted {
  Counted() { ++made; }
  ~Counted() { --made; }
  static int made;
};
int Counted::made = 0;

TEST(Singleton, CreatesOnFirstUseAndAgainAfterDestroy) {
  EXPECT_EQ(nullptr, Singleton<Counted>::Peek());
  Counted* first = Singleton<Counted>::Get();
  EXPECT_EQ(first, Singleton<Counted>::Get());
  EXPECT_EQ(1, Counted::made);
  Singleton<Counted>::Destroy();
  EXPECT_EQ(0, Counted::made);
  EXPECT_EQ(nullptr, Singleton<Counted>::Peek());
  Singleton<Counted>::Destroy();  // harmless
  EXPECT_NE(nullptr, Singleton<Counted>::Get());
  Singleton<Counted>::Destroy();
}

TEST(SequenceCounter, NumbersAreUniqueAcrossThreads) {
  // Sized before the threads start, so each thread appends to its own vector and no lock is
  // needed.
  std::vector<std::vector<uint32_t>> got(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&got, t] {
      for (int i = 0; i < 1000; ++i) got[t].push_back(SequenceCounter::Next());
    });
  }
  for (auto& t : threads) t.join();
  std::set<uint32_t> all;
  for (auto& v : got) all.insert(v.begin(), v.end());
  // A number handed out twice would collapse in the set and leave fewer than 4 times 1000.
  EXPECT_EQ(4000u, all.size());
  EXPECT_EQ(*all.rbegin(), SequenceCounter::Current());
}

}  // namespace
