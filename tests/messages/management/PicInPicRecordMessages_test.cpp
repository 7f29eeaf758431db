// Picture-in-picture queries, record deletion and note templates.
#include <gtest/gtest.h>

#include <cstring>

#include "messages/MessageTestKit.h"
#include "messages/management/PicInPicRecordMessages.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(PicInPicRecordMessages, Goldens) {
  const std::string id40(40, 'i');
  const GoldenCase cases[] = {
      Golden("a 40-character id goes whole", 2150, true,
             [&](KGMMessage& m) {
               std::memcpy(As<KGMCUGetPicInPicCapRequest>(m).id, id40.c_str(), 31);
             },
             "POST http://:0/CU_GetPicInPicCap HTTP/1.1", kOctet, "CU_GetPicInPicCap",
             "id=" + std::string(31, 'i')),
      Golden("record deletion with empty texts", 2152, true,
             [](KGMMessage& m) { As<KGMCuDelRecordRequest>(m).ssId = 3; },
             "POST http://:0/cuDeleteRecord HTTP/1.1", kOctet, "cuDeleteRecord",
             "ssId=3&diskid=&handle=0&name="),
      Golden("layout answer", 2148, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "CU_SetPicInPic", XmlBody({{"useless", ""}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PicInPicRecordMessages, Decodes) {
  const DecodeCase cases[] = {
      {"an id of 40 keeps 31", 2151, true,
       RequestText("CU_GetPicInPic", "id=" + std::string(40, 'i')), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(31, 'i'), As<KGMCUGetPicInPicRequest>(m).id);
       }},
      {"deletion back", 2152, true,
       RequestText("cuDeleteRecord", "ssId=3&diskid=d&handle=4294967295&name=n"), kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(3u, As<KGMCuDelRecordRequest>(m).ssId);
         EXPECT_STREQ("d", As<KGMCuDelRecordRequest>(m).diskid);
         EXPECT_EQ(4294967295u, As<KGMCuDelRecordRequest>(m).handle);
       }},
      {"layout request: any short body is -1", 2148, true,
       RequestText("CU_SetPicInPic", "ab", 20000), -1, nullptr},
      {"note template: only a short body under 8192 waits", 2156, true,
       RequestText("pElecNoteTemplate", "ab", 20000), kWhole, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

TEST(PicInPicRecordMessages, OwnedMembersAreFreed) {
  const int32_t before = LiveMessageCount();
  {
    Owned<KGMCUGetPicInPicResponse> m(NewFromRow(2151, false));
    m->dataBuffer.reset(new uint8_t[16]);
    m->dataLength = 16;
    m->items.resize(3);
    Owned<KGMCUPElecNoteTemplateRequest> t(NewFromRow(2156, true));
    ASSERT_TRUE(t->ownedBuffers.SetBody("abc", 3));
  }
  EXPECT_EQ(before, LiveMessageCount());
}

}  // namespace
