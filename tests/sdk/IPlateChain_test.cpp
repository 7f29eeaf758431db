#include "sdk/IPlateChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "QZ_API/QZ_OS.h"
#include "sdk/CEasPdu.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/IPdu.h"
#include "tests/logging/LogCapture.h"

namespace {

struct TaggedPdu : IPdu {
  explicit TaggedPdu(int t, size_t c = 100) : tag(t), charge(c) {}
  size_t Charge() const override { return charge; }
  int tag;
  size_t charge;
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

// The charge of a queue entry, as the chain adds it to the item's own.
int64_t EntryBytes() {
  RecordingChain chain;
  TaggedPdu probe(0, 0);
  probe.AddRef();
  chain.PostPdu(&probe);
  const int64_t bytes = chain.QueuedBytes();
  chain.Drive(1);
  return bytes;
}

// Items owned by the test, each holding one reference of its own.
std::vector<std::unique_ptr<TaggedPdu>> Items(int count, size_t charge) {
  std::vector<std::unique_ptr<TaggedPdu>> items;
  for (int i = 1; i <= count; ++i) {
    items.emplace_back(new TaggedPdu(i, charge));
    items.back()->AddRef();
  }
  return items;
}

TEST(IPlateChainBound, RefusesPastTheBoundKeepsTheQueueAndGivesTheRecordedChargesBack) {
  const int64_t entry = EntryBytes();
  ASSERT_GT(entry, 0) << "a queue entry holds memory too";
  const size_t charge = 1000;
  const int64_t each = static_cast<int64_t>(charge) + entry;
  RecordingChain chain;
  chain.SetQueueLimit(each * 5 + each / 2);  // room for five
  auto items = Items(8, charge);
  // Ready and delayed items count alike.
  items[1]->delay = 60000;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(i < 5 ? 0 : -1, chain.PostPdu(items[i].get())) << i;
  EXPECT_EQ(5 * each, chain.QueuedBytes());
  EXPECT_EQ(3u, chain.RefusedCount());
  for (int i = 5; i < 8; ++i) EXPECT_EQ(1u, items[i]->RefCount()) << "a refused item is not kept";
  EXPECT_EQ(1u, chain.DelayedCount());
  EXPECT_EQ(4u, chain.ReadyCount());

  // What is given back is what was charged at the post, whatever the item
  // would say now.
  items[0]->charge = 5;
  EXPECT_EQ(0, chain.Drive(1));
  EXPECT_EQ(4 * each, chain.QueuedBytes());
  // Freed room takes an item again, behind those waiting.
  EXPECT_EQ(0, chain.PostPdu(items[5].get()));
  while (chain.ReadyCount() > 0) chain.Drive(1);
  EXPECT_EQ((std::vector<int>{1, 3, 4, 5, 6}), chain.handled);
  EXPECT_EQ(each, chain.QueuedBytes()) << "the delayed one still waits";
  for (int i : {0, 2, 3, 4, 5}) EXPECT_EQ(1u, items[i]->RefCount());
}

TEST(IPlateChainBound, LogsARunOfRefusalsOnceAndRoomAgainAtHalfWithTheCount) {
  const int64_t each = 1000 + EntryBytes();
  LogCapture log;
  RecordingChain chain;
  chain.name = "BoundChain";
  chain.SetQueueLimit(each * 10);
  auto items = Items(40, 1000);
  int next = 0;
  for (; next < 10; ++next) ASSERT_EQ(0, chain.PostPdu(items[next].get()));
  // At the bound, refusals and acceptances alternate: still one line.
  int refused = 0;
  for (int round = 0; round < 5; ++round) {
    ASSERT_EQ(-1, chain.PostPdu(items[next++].get()));
    ++refused;
    chain.Drive(1);
    ASSERT_EQ(0, chain.PostPdu(items[next++].get()));
  }
  EXPECT_EQ(1u, log.CountHolding({"BoundChain: the queue is full"}));
  EXPECT_EQ(0u, log.CountHolding({"BoundChain: the queue has room again"}));
  // Drained to just above half: not yet.
  while (chain.QueuedBytes() > each * 6) chain.Drive(1);
  EXPECT_EQ(0u, log.CountHolding({"the queue has room again"}));
  chain.Drive(1);
  chain.Drive(1);
  ASSERT_EQ(1u, log.CountHolding({"BoundChain: the queue has room again"}));
  EXPECT_EQ(1u, log.CountHolding({"room again; " + std::to_string(refused) + " items were refused"}));
  EXPECT_EQ(static_cast<uint64_t>(refused), chain.RefusedCount());
  // A new run is a new warning.
  while (chain.PostPdu(items[next].get()) == 0) ++next;
  EXPECT_EQ(2u, log.CountHolding({"BoundChain: the queue is full"}));
  while (chain.ReadyCount() > 0) chain.Drive(1);
  EXPECT_EQ(0, chain.QueuedBytes());
}

// Holds back the item tagged `holdTag` while `holding`, as a handler does
// while its connection cannot take more.
class HoldingChain : public RecordingChain {
 public:
  int OnPdu(uint32_t id, IPdu* pdu) override {
    if (holding.load() && static_cast<TaggedPdu*>(pdu)->tag == holdTag) {
      ++attempts;
      return kPduNotNow;
    }
    return RecordingChain::OnPdu(id, pdu);
  }
  int OnTick(uint32_t) override {
    ++ticks;
    return tickResult;
  }
  std::atomic<bool> holding{true};
  int holdTag = 1;
  int attempts = 0;
  int tickResult = 0;
};

TEST(IPlateChainHoldBack, AHeldItemStaysAtTheFrontCountedWhileTicksGoOnAndTheWorkerMaySleep) {
  HoldingChain chain;
  auto items = Items(3, 500);
  for (auto& item : items) ASSERT_EQ(0, chain.PostPdu(item.get()));
  const int64_t queued = chain.QueuedBytes();
  for (int pass = 0; pass < 4; ++pass) {
    // The tick says "go on at once"; a held pass still lets the worker sleep.
    EXPECT_NE(0, chain.Drive(1)) << pass;
  }
  EXPECT_EQ(4, chain.ticks);
  EXPECT_EQ(4, chain.attempts);
  EXPECT_TRUE(chain.handled.empty()) << "nothing passes the held item";
  EXPECT_EQ(queued, chain.QueuedBytes());
  EXPECT_EQ(3u, chain.ReadyCount());
  EXPECT_EQ(4u, chain.HeldBackCount());
  EXPECT_EQ(2u, items[0]->RefCount()) << "the chain still holds it";
  chain.tickResult = 9;
  EXPECT_EQ(9, chain.Drive(1));

  chain.holding = false;
  while (chain.ReadyCount() > 0) EXPECT_EQ(0, chain.Drive(1));
  EXPECT_EQ((std::vector<int>{1, 2, 3}), chain.handled);
  EXPECT_EQ(0, chain.QueuedBytes());
  EXPECT_EQ(1u, items[0]->RefCount());
}

// Several host threads post while the worker drives and holds items back
// now and then: nothing taken is lost, doubled or reordered per poster,
// every post is either taken or refused, and what waits never passes the
// bound.
TEST(IPlateChainHoldBack, PostersAndAWorkerThatHoldsBackKeepOrderAndTheBound) {
  const int kThreads = 4;
  const int kEach = 3000;
  const int64_t each = 200 + EntryBytes();
  struct Item : IPdu {
    size_t Charge() const override { return 200; }
    int thread = 0;
    int number = 0;
  };
  class Worker : public IPlateChain {
   public:
    int OnPdu(uint32_t, IPdu* pdu) override {
      if (++calls % 7 == 0) return kPduNotNow;
      auto* item = static_cast<Item*>(pdu);
      got[static_cast<size_t>(item->thread)].push_back(item->number);
      return 0;
    }
    int OnTick(uint32_t) override { return 1; }
    std::vector<std::vector<int>> got = std::vector<std::vector<int>>(kThreads);
    int calls = 0;
  } chain;
  chain.SetQueueLimit(each * 64);
  std::vector<std::unique_ptr<Item[]>> items;
  for (int t = 0; t < kThreads; ++t) items.emplace_back(new Item[kEach]);
  std::vector<std::vector<int>> taken(kThreads);
  std::atomic<int> postersLeft{kThreads};
  std::atomic<int64_t> most{0};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int n = 0; n < kEach; ++n) {
        Item& item = items[t][n];
        item.thread = t;
        item.number = n;
        item.AddRef();
        if (chain.PostPdu(&item) == 0) taken[t].push_back(n);
        int64_t now = chain.QueuedBytes();
        int64_t seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
      }
      --postersLeft;
    });
  }
  while (postersLeft.load() > 0 || chain.ReadyCount() > 0) {
    if (chain.Drive(1) != 0) std::this_thread::yield();
  }
  for (auto& p : posters) p.join();
  EXPECT_LE(most.load(), chain.QueueLimit());
  uint64_t takenCount = 0;
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(taken[t], chain.got[t]) << "thread " << t;
    takenCount += taken[t].size();
  }
  EXPECT_EQ(static_cast<uint64_t>(kThreads * kEach), takenCount + chain.RefusedCount());
  EXPECT_GT(chain.RefusedCount(), 0u) << "the posters should have met the bound";
  EXPECT_GT(chain.HeldBackCount(), 0u);
  EXPECT_EQ(0, chain.QueuedBytes());
}

// The default bound leaves room for at least 20000 typical alarms (a plate
// text of a few characters), counted as the alarm path posts them.
TEST(IPlateChainBound, TheDefaultBoundHoldsTwentyThousandTypicalAlarms) {
  class AlarmChain : public IPlateChain {
   public:
    int OnPdu(uint32_t, IPdu*) override { return 0; }
  } chain;
  ASSERT_EQ(IPlateChain::kDefaultQueueBytes, chain.QueueLimit());
  size_t taken = 0;
  for (;;) {
    CEasPdu* pdu = NewPdu();
    CAlarmItem* alarm = NewAlarmItem();
    ASSERT_NE(nullptr, pdu);
    ASSERT_NE(nullptr, alarm);
    pdu->alarmItem = alarm;
    pdu->kind = PduKind::kAlarm;
    std::snprintf(alarm->alarmId, sizeof alarm->alarmId, "A%05zu", taken);
    std::snprintf(alarm->ptsIp, sizeof alarm->ptsIp, "10.1.2.3");
    alarm->message.assign("ZA12345");
    pdu->AddRef();
    const bool ok = chain.PostPdu(pdu) == 0;
    pdu->Release();
    if (!ok) break;
    ++taken;
  }
  EXPECT_GE(taken, 20000u) << "one alarm is charged " << chain.QueuedBytes() / taken << " bytes";
  std::printf("the default bound takes %zu typical alarms of %lld bytes each\n", taken,
              static_cast<long long>(chain.QueuedBytes() / static_cast<int64_t>(taken)));
  while (chain.ReadyCount() > 0) chain.Drive(1);
  EXPECT_EQ(0, chain.QueuedBytes());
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
