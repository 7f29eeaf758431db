// Every class of the video, playback, query, save and setting operations
// made by its row's creator, encoded, parsed back through the factory into
// the same class with the same text, and answered through CreateResponse;
// no object outlives its owner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "tests/messages/MessageTestKit.h"
#include "messaging/KGMMessageFactory.h"

using namespace msgtest::pointer_steps;

namespace {

const uint32_t kOperations[] = {45,  49,  50,  51,  52,  74,  77,  84,  86,   94,   97,   98,
                                114, 134, 138, 139, 145, 155, 160, 162, 176,  327,  329,  330,
                                331, 332, 340, 342, 1000, 1002, 1003, 1004, 1011, 1014, 2210, 2262};

std::string Text(KGMMessage* m) {
  return std::string(m->Http().head, static_cast<size_t>(m->Http().encodedLength));
}

TEST(CuVideoRoundTrip, EveryClassThroughTheFactory) {
  const int32_t baseline = LiveMessageCount();
  for (uint32_t op : kOperations) {
    SCOPED_TRACE("operation " + std::to_string(op));
    for (bool request : {true, false}) {
      SCOPED_TRACE(request ? "request" : "response");
      Owned<KGMMessage> m(NewFromRow(op, request));
      ASSERT_NE(nullptr, m.get());
      if (request) {
        auto* r = static_cast<KGMMessageRequest*>(m.get());
        std::strcpy(r->host, "127.0.0.1");
        r->port = 80;
        EXPECT_EQ(METHOD_POST, r->method);
      }
      ASSERT_EQ(0, m->Encode());
      const std::string text = Text(m.get());
      Owned<KGMMessage> back(ParseText(text));
      ASSERT_NE(nullptr, back.get());
      // The electric-net answer is made under the alarm-host operation, so
      // it parses back as that operation's answer.
      const uint32_t stored = (op == 2210 && !request) ? 134 : op;
      EXPECT_EQ(stored, m->operation);
      EXPECT_EQ(stored, back->operation);
      Owned<KGMMessage> expected(NewFromRow(stored, request));
      EXPECT_EQ(std::string(typeid(*expected.get()).name()), typeid(*back.get()).name());
      // Encoding the decoded object again gives the same text.
      if (request) {
        auto* r = static_cast<KGMMessageRequest*>(back.get());
        std::strcpy(r->host, "127.0.0.1");
        r->port = 80;
        ASSERT_EQ(0, back->Encode());
        EXPECT_EQ(text, Text(back.get()));
        Owned<KGMMessage> answer(KGMMessageFactory::CreateResponse(back.get(), 200, "OK"));
        ASSERT_NE(nullptr, answer.get());
        Owned<KGMMessage> made(NewFromRow(op, false));
        EXPECT_EQ(std::string(typeid(*made.get()).name()), typeid(*answer.get()).name());
        EXPECT_EQ(op, answer->operation);  // copied from the request
      } else {
        ASSERT_EQ(0, back->Encode());
        EXPECT_EQ(text, Text(back.get()));
      }
    }
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
