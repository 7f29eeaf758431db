#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "QZ_API/QZ_IAddRefAble.h"
#include "QZ_API/QZ_Mutex.h"

namespace {

class Tracked : public QZ_IAddRefAble {
 public:
  explicit Tracked(int* deaths) : deaths_(deaths) {}
  ~Tracked() override { ++*deaths_; }

 private:
  int* deaths_;
};

TEST(QZ_IAddRefAble, CountingAndDestruction) {
  int deaths = 0;
  (new Tracked(&deaths))->Release();  // never AddRef'ed: -1 is not above 0
  EXPECT_EQ(1, deaths);

  Tracked* t = new Tracked(&deaths);
  EXPECT_EQ(0u, t->RefCount());
  EXPECT_EQ(1u, t->AddRef());
  EXPECT_EQ(0u, t->Release());
  EXPECT_EQ(2, deaths);

  t = new Tracked(&deaths);
  t->AddRef();
  EXPECT_EQ(2u, t->AddRef());
  EXPECT_EQ(1u, t->Release());
  EXPECT_EQ(2, deaths);
  EXPECT_EQ(0u, t->Release());
  EXPECT_EQ(3, deaths);
}

TEST(QZ_IAddRefAble, ConcurrentHoldersDestroyOnce) {
  int deaths = 0;
  Tracked* t = new Tracked(&deaths);
  t->AddRef();
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([t] {
      for (int k = 0; k < 10000; ++k) {
        t->AddRef();
        t->Release();
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(1u, t->RefCount());
  t->Release();
  EXPECT_EQ(1, deaths);
}

TEST(QZ_Mutex, GuardIsReentrantAndReleasesOnce) {
  QZ_Mutex m;
  int counter = 0;
  {
    QZ_Guard<QZ_Mutex> outer(m);
    QZ_Guard<QZ_Mutex> inner(m);  // same thread may enter again
    inner.Unlock();
    inner.Unlock();  // already released: leaves nothing again
    ++counter;
  }
  // Another thread can take it now, so every level was left exactly once.
  std::thread other([&] {
    QZ_Guard<QZ_Mutex> g(m);
    ++counter;
  });
  other.join();
  EXPECT_EQ(2, counter);
  m.Destroy();
  m.Destroy();  // harmless; the destructor does nothing more
  EXPECT_TRUE(m.IsDeleted());
}

TEST(QZ_Mutex, SerialisesThreads) {
  QZ_Mutex m;
  long total = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (int k = 0; k < 20000; ++k) {
        QZ_Guard<QZ_Mutex> g(&m);
        ++total;
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(80000, total);
}

TEST(CNewMutex, ThreadAndNullLocks) {
  CNewMutex* locks[] = {new CThreadMutex(), new CNullMutex()};
  for (CNewMutex* lock : locks) {
    lock->AddRef();
    EXPECT_EQ(0, lock->Lock());
    EXPECT_EQ(0, lock->Lock());  // re-entrant, or no lock at all
    EXPECT_EQ(0, lock->Unlock());
    EXPECT_EQ(0, lock->Unlock());
    EXPECT_EQ(0u, lock->Release());
  }
  // The null lock blocks nothing even while "held" elsewhere.
  CNullMutex null;
  null.Lock();
  bool ran = false;
  std::thread other([&] {
    null.Lock();
    ran = true;
    null.Unlock();
  });
  other.join();
  EXPECT_TRUE(ran);
}

}  // namespace
