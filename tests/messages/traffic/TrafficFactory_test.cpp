// Every traffic row of this family through the factory: a new request and
// a new response encode, parse back into the same class, encode again to
// the same text, and nothing stays alive afterwards.
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "messages/traffic/CatchPictureMessages.h"
#include "messages/traffic/FaceSearchMessages.h"
#include "messages/traffic/OsdSmsMessages.h"
#include "messaging/KGMMessageFactory.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

const uint32_t kTrafficIds[] = {2128, 2129, 2130, 2131, 2132, 2135, 2136, 2137, 2138, 2139,
                                2141, 2143, 2144, 2145, 2146, 2147, 2153, 2157, 2158, 2159,
                                2160, 2161, 2162, 2164, 2165, 2166, 2179, 2180, 2181, 2182,
                                2183, 2184, 2185, 2186, 2187, 2188, 2193, 2195, 2196,
                                // meters to fiber networks
                                2189, 2190, 2197, 2198, 2199, 2200, 2201, 2202, 2203, 2204,
                                2205, 2206, 2207, 2208, 2209, 2211, 2212, 2213, 2214, 2215,
                                2216, 2217, 2218, 2219, 2220, 2221, 2222, 2223, 2224, 2225,
                                2226, 2228, 2229, 2230, 2231, 2232, 2233, 2234, 2235, 2250,
                                2255, 2256, 2257, 2259, 2260, 2261, 2263};

KGMMessage* Parse(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  int consumed = 0;
  KGMMessage* m = KGMMessageFactory::ParseMessage(buffer.data(),
                                                  static_cast<uint32_t>(text.size()), &consumed);
  EXPECT_EQ(static_cast<int>(text.size()), consumed);
  return m;
}

TEST(TrafficFactory, EveryRowRoundTrips) {
  const int32_t baseline = LiveMessageCount();
  for (uint32_t id : kTrafficIds) {
    for (bool request : {true, false}) {
      SCOPED_TRACE(std::to_string(id) + (request ? " request" : " response"));
      Owned<KGMMessage> fresh(id, request);
      ASSERT_NE(nullptr, fresh.p);
      EXPECT_EQ(request ? kMessageKindRequest : kMessageKindResponse, fresh->GetKind());
      if (request) {
        EXPECT_EQ(METHOD_POST, fresh->Http().method);
      }
      ASSERT_EQ(0, fresh->Encode());
      std::string text = EncodedText(*fresh.p);
      Owned<KGMMessage> parsed(Parse(text));
      ASSERT_NE(nullptr, parsed.p) << text;
      if (id == 2193 && !request) continue;  // created under 47: parsed as 47's answer
      EXPECT_EQ(fresh->operation, parsed->operation);
      EXPECT_TRUE(typeid(*fresh.p) == typeid(*parsed.p)) << typeid(*parsed.p).name();
      ASSERT_EQ(0, parsed->Encode());
      EXPECT_EQ(text, EncodedText(*parsed.p));
      if (request) {
        Owned<KGMMessage> answer(KGMMessageFactory::CreateResponse(parsed.p, 200, "OK"));
        ASSERT_NE(nullptr, answer.p);
        EXPECT_EQ(id, answer->operation);
      }
    }
  }
  EXPECT_EQ(2193u, Owned<KGMMessage>(2193, true)->operation);
  EXPECT_EQ(47u, Owned<KGMMessage>(2193, false)->operation);
  EXPECT_EQ(baseline, LiveMessageCount());
}

// Block and list owners free what they hold when they die.
TEST(TrafficFactory, OwnersDieWithTheirBlocksAndLists) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUFaceCongnitionRegRequest> reg(2128, true);
    reg->firstBuffer = new uint8_t[32];
    reg->firstLength = 32;
    Owned<KGMCUQuerySMSResponse> sms(2181, false);
    ASSERT_TRUE(sms->SetText("t", 1));
    Owned<KGMDMSStartCatchPicRequest> dms(2143, true);
    dms->devList.resize(3);
    EXPECT_EQ(2143u, dms->operation);
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
