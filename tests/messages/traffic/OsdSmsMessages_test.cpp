// OSD operations (form body with whole-string values), OSD change notices
// (the sender's body) and SMS queries.
#include <cstring>
#include <string>

#include "messages/traffic/OsdSmsMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(OsdSmsMessages, Goldens) {
  const Golden rows[] = {
      {"new OSD operation: six pairs, memo last", 2179, true, nullptr, "", kForm,
       "type=0&tgID=0&name=&msgtype=0&content=&memo="},
      {"OSD operation", 2179, true,
       [](KGMMessage* m) {
         auto& o = As<KGMCUOSDOperationRequest>(m);
         o.type = 1;
         o.tgID = 4000000000u;
         o.name = "gate";
         o.msgtype = 2;
         o.content = "slow down";
         o.memo = "m";
       },
       "", kForm, "type=1&tgID=4000000000&name=gate&msgtype=2&content=slow down&memo=m"},
      {"OSD change with the sender's text", 2180, true,
       [](KGMMessage* m) { std::strcpy(m->Http().body, "changed"); }, "", kForm, "changed"},
      {"new OSD change", 2180, true, nullptr, "", kForm, ""},
      {"SMS query with a wide time", 2181, true,
       [](KGMMessage* m) {
         As<KGMCUQuerySMSRequest>(m).begintime = 20000000000ull;
         std::strcpy(As<KGMCUQuerySMSRequest>(m).deviceCode, "D");
       },
       "", kForm, "type=0&begintime=20000000000&endtime=0&deviceCode=D"},
      {"OSD answer", 2179, false, nullptr, kOkLine, nullptr, ""},
      {"SMS answer", 2181, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(OsdSmsMessages, Decodes) {
  const Decoded rows[] = {
      {"OSD: whole strings", 2179, true, "memo=m&content=a=b&name=n&tgID=7", kWhole,
       [](KGMMessage* m) {
         auto& o = As<KGMCUOSDOperationRequest>(m);
         EXPECT_EQ("m", o.memo);
         EXPECT_EQ("a=b", o.content);
         EXPECT_EQ("n", o.name);
         EXPECT_EQ(7u, o.tgID);
       }},
      {"SMS: wide time, deviceCode cut to 63", 2181, true,
       "begintime=20000000000&deviceCode=" + std::string(80, 'c'), kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(20000000000ull, As<KGMCUQuerySMSRequest>(m).begintime);
         EXPECT_EQ(std::string(63, 'c'), As<KGMCUQuerySMSRequest>(m).deviceCode);
       }},
      {"OSD: short body", 2179, true, "type=1", -1, nullptr, 30},
      {"OSD change: short body is -1", 2180, true, "x", -1, nullptr, 10},
      {"OSD change answer: short body is -1", 2180, false, "x", -1, nullptr, 10},
      {"SMS answer: short body is -2", 2181, false, "x", -2, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

// A long content must not swallow the "memo" key behind it.
TEST(OsdSmsMessages, LongContentKeepsItsSeparator) {
  Owned<KGMCUOSDOperationRequest> m(2179, true);
  m->content.assign(2000, 'c');
  m->memo = "note";
  ASSERT_EQ(0, m->Encode());
  std::string text = EncodedText(*m.p);
  Owned<KGMCUOSDOperationRequest> back(2179, true);
  ASSERT_LT(0, back->Decode(text.c_str(), static_cast<uint32_t>(text.size())));
  EXPECT_EQ("note", back->memo);
  EXPECT_EQ(std::string::npos, back->content.find("memo"));
}

TEST(OsdSmsMessages, SmsBlocksAreFreedWithTheAnswer) {
  int32_t before = LiveMessageCount();
  {
    Owned<KGMCUQuerySMSResponse> filled(2181, false);
    ASSERT_TRUE(filled->SetBody("xyz", 3));
    Owned<KGMCUQuerySMSResponse> empty(2181, false);
  }
  EXPECT_EQ(before, LiveMessageCount());
}

}  // namespace
