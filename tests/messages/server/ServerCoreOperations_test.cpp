// Every operation of the server core's rows: what its creators make and
// that a new object's text comes back through the factory as the same
// class with the same text.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest::round_trip;

const uint32_t kOperations[] = {1,   2,   4,   5,   8,   9,   14,  17,  20,  21,  28,
                                39,  54,  55,  68,  69,  70,  71,  72,  79,  85,  93,
                                99,  100, 101, 103, 111, 112, 117, 137, 150, 158, 163,
                                215, 322, 336, 341, 343, 348, 349, 1024};

TEST(ServerCoreOperations, CreatorsAndFactoryRoundTrips) {
  int32_t before = LiveMessageCount();
  for (uint32_t operation : kOperations) {
    for (bool request : {true, false}) {
      SCOPED_TRACE(std::to_string(operation) + (request ? " request" : " answer"));
      if (operation == 79 && !request) continue;  // the client unit's point answer
      Owned<KGMMessage> m(NewFromRow(operation, request));
      ASSERT_TRUE(m);
      EXPECT_EQ(operation, m->operation);
      EXPECT_EQ(request ? kMessageKindRequest : kMessageKindResponse, m->GetKind());
      if (request) {
        EXPECT_EQ(METHOD_POST, m->Http().method);
      }
      std::string text = EncodeToText(*m);
      Owned<KGMMessage> back(ParseText(text));
      ASSERT_TRUE(back);
      EXPECT_EQ(typeid(*m.p), typeid(*back.p));
      EXPECT_EQ(text, ReEncodedText(*back));
      Owned<KGMMessage> answer(request ? KGMMessageFactory::CreateResponse(back.p, 200, "OK") : nullptr);
      if (request && operation != 79) {
        ASSERT_TRUE(answer);
        EXPECT_EQ(operation, answer->operation);
        EXPECT_EQ(kMessageKindResponse, answer->GetKind());
      }
    }
  }
  EXPECT_EQ(before, LiveMessageCount());
}

}  // namespace
