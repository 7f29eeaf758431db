// A message the factory makes for decoding skips clearing its body; what it
// sends when encoded again must be byte for byte what an object that was
// cleared at construction sends after decoding the same text (the heap of
// this program is dirty, see DirtyHeap.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/BenchMessages.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMMessageFactory.h"
#include "messaging/OperationTable.h"

namespace {

std::string Encoded(KGMMessage& m) {
  if (m.Encode() != 0 || m.Http().encodedLength <= 0) return "(not encoded)";
  return std::string(m.Http().head, static_cast<size_t>(m.Http().encodedLength));
}

TEST(UnclearedBody, ParsedMessagesEncodeAsClearedObjectsDo) {
  const std::string texts[] = {
      bench::PictureNotification(3, 9, 1766839212000ull, 5),
      bench::RegisterAnswer(4),
      bench::LoginAnswer(6),
      bench::Request("funNotifyPtsPictureInfo", "devid=1&carNum=ZA1&iBottom=7", 8),
      bench::Request("cuDpAlarm", "type=1&message=abc", 9),
      bench::Request("noSuchOperation", "raw body bytes", 10),
      bench::Response("noSuchOperation", "<body/>", 11),
  };
  for (const std::string& text : texts) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    int consumed = 0;
    KGMMessage* parsed =
        KGMMessageFactory::ParseMessage(buffer.data(), static_cast<uint32_t>(text.size()), &consumed);
    ASSERT_NE(nullptr, parsed) << text;
    EXPECT_TRUE(parsed->Http().bodyUncleared) << text;
    // The bytes behind the text were never written: the dirt is still there.
    const HTTPCommon& http = parsed->Http();
    EXPECT_EQ(static_cast<char>(0xA5), http.body[http.bodyLength + 1]) << text;

    // The same class, made the ordinary way (body cleared), decoding the same text.
    const OperationEntry* entry = FindOperationById(parsed->operation);
    KGMMessage* cleared = nullptr;
    if (entry) {
      MessageCreator creator = parsed->GetKind() == kMessageKindResponse ? entry->responseCreator
                                                                         : entry->requestCreator;
      if (creator) cleared = creator();
    }
    if (cleared) {
      EXPECT_FALSE(cleared->Http().bodyUncleared);
      ASSERT_EQ(consumed, cleared->Decode(buffer.data(), static_cast<uint32_t>(text.size()))) << text;
      EXPECT_EQ(Encoded(*cleared), Encoded(*parsed)) << text;
      cleared->Release();
    } else {
      // An unknown packet: its text comes back as it arrived.
      EXPECT_EQ(0u, parsed->operation);
      const std::string again = Encoded(*parsed);
      EXPECT_EQ(text.substr(text.size() - static_cast<size_t>(http.bodyLength)),
                again.substr(again.size() - static_cast<size_t>(http.bodyLength)))
          << text;
    }
    parsed->Release();
  }
}

}  // namespace
