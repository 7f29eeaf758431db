#include "sdk/IPlateChain.h"

#include <gtest/gtest.h>

#include <vector>

#include "QZ_API/QZ_OS.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/IPdu.h"

namespace {

struct TaggedPdu : IPdu {
  explicit TaggedPdu(int t) : tag(t) {}
  int tag;
};

class RecordingChain : public IPlateChain {
 public:
  int OnPdu(uint32_t, IPdu* pdu) override {
    handled.push_back(static_cast<TaggedPdu*>(pdu)->tag);
    return 0;
  }
  int OnTick(uint32_t) override {
    ++ticks;
    return 7;
  }
  std::vector<int> handled;
  int ticks = 0;
};

TEST(IPlateChain, EmptyPassReturnsTheTickResult) {
  RecordingChain chain;
  EXPECT_EQ(7, chain.Drive(1));
  EXPECT_EQ(1, chain.ticks);
  EXPECT_TRUE(chain.handled.empty());
}

TEST(IPlateChain, HandlesOnePduPerPassInPostingOrder) {
  RecordingChain chain;
  TaggedPdu a(1), b(2), c(3);
  for (TaggedPdu* p : {&a, &b, &c}) {
    p->AddRef();  // keeps the stack objects alive past the chain's release
    EXPECT_EQ(0, chain.PostPdu(p));
  }
  EXPECT_EQ(2u, a.RefCount());
  EXPECT_EQ(0, chain.Drive(1));
  EXPECT_EQ(0, chain.Drive(1));
  EXPECT_EQ(0, chain.Drive(1));
  EXPECT_EQ(7, chain.Drive(1));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), chain.handled);
  EXPECT_EQ(1u, a.RefCount());  // the chain gave its reference back
  EXPECT_EQ(4, chain.ticks);
}

TEST(IPlateChain, DelayedItemsBecomeReadyByDueTimeAfterImmediateOnes) {
  RecordingChain chain;
  TaggedPdu first(1), second(2), third(3), now(4), negative(5);
  first.delay = 60;
  second.delay = 20;
  third.delay = 20;
  negative.delay = -5;
  for (TaggedPdu* p : {&first, &second, &third, &now, &negative}) {
    p->AddRef();
    chain.PostPdu(p);
  }
  EXPECT_EQ(3u, chain.DelayedCount());
  EXPECT_EQ(2u, chain.ReadyCount());
  uint64_t deadline = qz::TickMs() + 10000;
  while (chain.handled.size() < 5 && qz::TickMs() < deadline) {
    if (chain.Drive(1) != 0) qz::SleepMs(2);
  }
  EXPECT_EQ((std::vector<int>{4, 5, 2, 3, 1}), chain.handled);
}

TEST(HandlerRegistry, LookupInsertAndGuardedRemoval) {
  RecordingChain one, other;
  const int32_t id = 77;  // clear of the ids the service itself uses
  EXPECT_EQ(nullptr, HandlerRegistry::GetPlateChain(id));
  EXPECT_TRUE(HandlerRegistry::InsertPlateChain(id, &one));
  EXPECT_FALSE(HandlerRegistry::InsertPlateChain(id, &other));
  EXPECT_EQ(&one, HandlerRegistry::GetPlateChain(id));
  HandlerRegistry::RemovePlateChain(id, &other);
  EXPECT_EQ(&one, HandlerRegistry::GetPlateChain(id));
  one.id = id;
  HandlerRegistry::RemovePlateChain(id, &one);
  EXPECT_EQ(nullptr, HandlerRegistry::GetPlateChain(id));
}

TEST(HandlerRegistry, ADestroyedChainRemovesItsOwnEntry) {
  const int32_t id = 78;
  {
    RecordingChain chain;
    chain.id = id;
    HandlerRegistry::InsertPlateChain(id, &chain);
    EXPECT_EQ(&chain, HandlerRegistry::GetPlateChain(id));
  }
  EXPECT_EQ(nullptr, HandlerRegistry::GetPlateChain(id));
}

}  // namespace
