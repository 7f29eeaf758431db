// Every operation of the alarm-scheme, resource, grant-check, DMS-client,
// store-plan, record-plan, domain-playback, storage-server, device-area,
// record-lock, subscription, matrix, running-state, plan-notice and
// system-alarm messages through the factory: creator, Encode, ParseMessage
// back into the same class, the same text again, and the answer made for
// the parsed request; no message left alive, list and buffer owners
// included.
#include <gtest/gtest.h>

#include <string>
#include <iterator>
#include <typeinfo>

#include "messages/server/AlarmSchemeMessages.h"
#include "messages/server/MatrixControlMessages.h"
#include "messages/server/PlanNoticeMessages.h"
#include "messages/server/ResourceMessages.h"
#include "messages/server/RunningStateMessages.h"
#include "tests/messages/MessageTestKit.h"
#include "messages/server/StorageServerMessages.h"
#include "messages/server/StorePlanMessages.h"

using namespace msgtest::response_rows;

namespace {

// Takes the listed operations through creating, encoding, parsing and encoding again, and checks
// that no message outlives the tests. The first test runs each operation as request and as
// response; the second fills the lists, strings and raw buffers that some messages own and
// destroys them without encoding. Both compare LiveMessageCount with a value read at the start, so
// every holder has to be gone before the last check. An operation belongs in this list only if its
// table row has both creators and its request is a POST.
const uint32_t kOperations[] = {29,  30,  58,  59,  60,  61,   91,   92,   96,   102, 105, 110, 126,
                                144, 146, 153, 154, 172, 175,  212,  214,  309,  310, 311, 312, 313,
                                314, 315, 316, 317, 318, 319,  320,  334,  335,  337, 338, 339, 344,
                                345, 346, 347, 350, 351, 1006, 1017, 1018, 1021, 2001};

// Hands the factory a writable copy with a NUL after it, while the length passed leaves that NUL
// out. The caller takes over the returned message and has to test it for null, since a refused
// text is not reported here.
KGMMessage* ParseText(const std::string& text) {
  std::string buffer = text + '\0';
  int consumed = 0;
  KGMMessage* m =
      KGMMessageFactory::ParseMessage(&buffer[0], static_cast<uint32_t>(text.size()), &consumed);
  if (m != nullptr) {
    // EXPECT is needed here: an ASSERT macro returns without a value, which does not compile in a
    // function returning a pointer.
    EXPECT_EQ(static_cast<int>(text.size()), consumed);
  }
  return m;
}

TEST(ServerPeripheryRoundTrip, EveryClassThroughTheFactory) {
  // Comparing with a starting value instead of zero keeps messages that are alive elsewhere in the
  // process out of the result.
  const int baseline = LiveMessageCount();
  // Has to be changed together with the list, so an entry lost or added by accident is noticed.
  EXPECT_EQ(49u, std::size(kOperations));
  for (uint32_t op : kOperations) {
    EXPECT_FALSE(OperationIsGetRequest(op)) << op;
    for (bool response : {false, true}) {
      SCOPED_TRACE(testing::Message() << op << (response ? " response" : " request"));
      Owned fresh(Create(op, response));
      // ASSERT because the next lines dereference the pointer; a failure leaves the whole test, so
      // the remaining operations are not run.
      ASSERT_NE(nullptr, fresh.p);
      EXPECT_EQ(op, fresh->operation);
      if (!response) {
        EXPECT_EQ(METHOD_POST, fresh->Http().method);
      }
      SetDestination(*fresh.p);
      // Any value but zero would do: it shows that the number travelled through the text and is
      // not just a zeroed field.
      fresh->sequence = 5;
      ASSERT_EQ(0, fresh->Encode());
      const std::string text = EncodedText(*fresh.p);
      Owned parsed(ParseText(text));
      ASSERT_NE(nullptr, parsed.p) << text;
      EXPECT_EQ(typeid(*fresh.p), typeid(*parsed.p));
      EXPECT_EQ(op, parsed->operation);
      EXPECT_EQ(5u, parsed->sequence);
      // The destination is the sender's; all after the start line must match.
      ASSERT_EQ(0, parsed->Encode());
      const std::string again = EncodedText(*parsed.p);
      EXPECT_EQ(text.substr(text.find("\r\n")), again.substr(again.find("\r\n")));
      if (!response) {
        Owned answer(KGMMessageFactory::CreateResponse(parsed.p, 200, "OK"));
        ASSERT_NE(nullptr, answer.p);
        // The response creator supplies the reference class, so the factory's answer and the table
        // row must agree on it.
        Owned expected(Create(op, true));
        EXPECT_EQ(typeid(*expected.p), typeid(*answer.p));
        EXPECT_EQ(op, answer->operation);
      }
    }
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

// The trailing parentheses zero the array. The message that gets the pointer becomes its owner,
// and memory from new[] has to go back through delete[].
uint8_t* Bytes(uint32_t n) { return new uint8_t[n](); }

TEST(ServerPeripheryRoundTrip, ListAndBufferOwnersFreeWhatTheyHold) {
  const int baseline = LiveMessageCount();
  {
    // The inner braces end the message's life here; declared directly in the test body, it would
    // still be alive at the final count.
    Owned m(Create(334, true));
    auto& r = As<KGMGetDevMdsCfgResponse>(*m.p);
    r.items.resize(3);
    r.buffer = Bytes(16);
    r.bufferLength = 16;
  }
  {
    Owned m(Create(351, false));
    auto& r = As<KGMIscsiStorePlanNotifyRequest>(*m.p);
    r.items.resize(2);
    r.buffer = Bytes(8);
    r.bufferLength = 8;
  }
  {
    Owned a(Create(335, false));
    As<KGMDevDMSCFGNotifyRequest>(*a.p).buffer = Bytes(4);
    Owned b(Create(350, true));
    As<KGMGetIscsiStorePlanResponse>(*b.p).items.resize(4);
    As<KGMGetIscsiStorePlanResponse>(*b.p).buffer = Bytes(4);
  }
  {
    Owned a(Create(338, true));
    As<KGMGetEssInfoResponse>(*a.p).items.resize(2);
    As<KGMGetEssInfoResponse>(*a.p).buffer = Bytes(4);
    Owned b(Create(344, true));
    As<KGMGetBlockInfoResponse>(*b.p).items.resize(2);
    As<KGMGetBlockInfoResponse>(*b.p).buffer = Bytes(4);
    Owned c(Create(345, true));
    As<KGMGetDevStreamInfoResponse>(*c.p).buffer = Bytes(4);
    Owned d(Create(346, false));
    As<KGMDevStreamInfoNotifyRequest>(*d.p).items.resize(1);
    As<KGMDevStreamInfoNotifyRequest>(*d.p).buffer = Bytes(4);
  }
  {
    Owned a(Create(313, false));
    auto& r = As<KGMReportAlarmRequest>(*a.p);
    r.records.resize(2);
    // A hundred characters exceed the short-string storage of the common std::string
    // implementations, so the record holds heap memory of its own.
    r.records[0].text.assign(100, 'r');
    r.picture1 = Bytes(3);
    r.picture3 = Bytes(3);
    Owned b(Create(312, false));
    As<KGMSetAlarmEnableRequest>(*b.p).data.dataBuffer = Bytes(5);
    Owned c(Create(314, true));
    As<KGMQueryAlarmResponse>(*c.p).data.dataBuffer = Bytes(5);
  }
  {
    Owned a(Create(92, false));
    // The result is asserted so that the case cannot pass with a block that took nothing.
    ASSERT_TRUE(As<KGMMatrixStartRequest>(*a.p).ownedBlock.SetBody("abc", 3));
    Owned b(Create(146, false));
    ASSERT_TRUE(As<KGMMatrixControlRequest>(*b.p).ownedBlock.SetText("abc", 3));
    Owned c(Create(1018, false));
    ASSERT_TRUE(As<KGMNotifyAreasRequest>(*c.p).ownedBlock.SetBody("abc", 3));
    Owned d(Create(102, true));
    As<KGMSnapResponse>(*d.p).buffer = Bytes(9);
  }
  {
    Owned a(Create(172, false));
    auto& r = As<KGMFUNStartAlarmRecordRequest>(*a.p);
    r.RecList.resize(3);
    r.Message.assign(200, 'm');
    ASSERT_TRUE(r.ownedBuffers.SetBody("x", 1));
    Owned b(Create(320, true));
    As<KGMGetServerInfoResponse>(*b.p).serverInfo[1]["10.0.0.1"] = 80;
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
