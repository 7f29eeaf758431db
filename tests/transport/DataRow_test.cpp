#include "transport/DataRow.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

TEST(DataRowPool, RecyclesRowWithFreshState) {
  DataRowPool pool;
  DataRow* row = pool.Get();
  EXPECT_EQ(0u, row->RefCount());
  EXPECT_EQ(&pool, row->pool);
  row->AddRef();
  row->inProgress = 1;
  EXPECT_EQ(0u, row->Release());
  EXPECT_EQ(1, pool.FreeCount());
  DataRow* again = pool.Get();
  EXPECT_EQ(row, again);
  EXPECT_EQ(0u, again->RefCount());
  EXPECT_EQ(0, again->inProgress);
  EXPECT_EQ(0, pool.FreeCount());
  again->Release();  // count 0 and not in the pool: goes back
  EXPECT_EQ(1, pool.FreeCount());
}

TEST(DataRowPool, ReleaseOfFreeRowNeverPoolsItTwice) {
  DataRowPool pool;
  DataRow* row = pool.Get();
  row->AddRef();
  row->Release();
  ASSERT_EQ(1, pool.FreeCount());
  // A stray second release: without the guard the row would sit in the
  // pool twice and be handed to two senders at once.
  EXPECT_EQ(0u, row->Release());
  EXPECT_EQ(0u, row->RefCount());
  EXPECT_EQ(1, pool.FreeCount());
  DataRow* a = pool.Get();
  DataRow* b = pool.Get();
  EXPECT_NE(a, b);
  a->Release();
  b->Release();
}

TEST(DataRowPool, SharedRowReturnsAtLastRelease) {
  DataRowPool pool;
  DataRow* row = pool.Get();
  row->AddRef();
  row->AddRef();
  EXPECT_EQ(1u, row->Release());
  EXPECT_EQ(0, pool.FreeCount());
  EXPECT_EQ(0u, row->Release());
  EXPECT_EQ(1, pool.FreeCount());
}

TEST(DataRowPool, KeepsAtMostMaxFree) {
  DataRowPool pool;
  pool.SetMaxFree(3);
  std::vector<DataRow*> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(pool.Get());
  for (DataRow* r : rows) {
    r->AddRef();
    r->Release();
  }
  EXPECT_EQ(3, pool.FreeCount());  // the others were destroyed (ASan checks the leak)
}

TEST(DataRowPool, DefaultLimitIsTenThousand) {
  DataRowPool pool;
  std::vector<DataRow*> rows;
  for (int i = 0; i < 10001; ++i) rows.push_back(pool.Get());
  for (DataRow* r : rows) r->Release();
  EXPECT_EQ(10000, pool.FreeCount());
}

TEST(DataRow, WithoutPoolIsDeletedAtZero) {
  DataRow* row = new DataRow(nullptr);
  row->AddRef();
  EXPECT_EQ(0u, row->Release());  // ASan reports a leak otherwise
}

TEST(DataRowPool, ConcurrentGetAndReleaseHandOutDistinctRows) {
  DataRowPool pool;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&pool] {
      for (int i = 0; i < 2000; ++i) {
        DataRow* held[4];
        for (DataRow*& r : held) {
          r = pool.Get();
          r->AddRef();
          r->remaining = i;
        }
        std::set<DataRow*> distinct(held, held + 4);
        EXPECT_EQ(4u, distinct.size());
        for (DataRow* r : held) r->Release();
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_LE(pool.FreeCount(), 16);
}
