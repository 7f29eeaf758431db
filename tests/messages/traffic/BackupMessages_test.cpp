// Backup records: form bodies whose every pair, the last one too, ends
// with "&".
#include <cstring>
#include <string>

#include "messages/traffic/BackupMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

TEST(BackupMessages, Goldens) {
  const Golden rows[] = {
      {"new write request", 2144, true,
       [](KGMMessage* m) { std::strcpy(m->Http().body, "left by the sender"); }, "", kForm,
       "deviceid=&devicename=&channelid=&channelname=&provider=0&begintime=0&endtime=0&"
       "storagepath=&storagefilename=&"},
      {"new query request", 2145, true, nullptr, "", kForm, "begintime=0&endtime=0&channelid=&"},
      {"query for channel 7", 2145, true,
       [](KGMMessage* m) {
         auto& q = As<KGMCUQueryBackupRecordRequest>(m);
         std::strcpy(q.channelid, "7");
         q.begintime = 100;
         q.endtime = 200;
       },
       "", kForm, "begintime=100&endtime=200&channelid=7&"},
      {"write answer", 2144, false, nullptr, kOkLine, nullptr, ""},
      {"query answer", 2145, false, nullptr, kOkLine, nullptr, ""},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(BackupMessages, Decodes) {
  const Decoded rows[] = {
      {"write request: deviceid cut to 49", 2144, true,
       "deviceid=" + std::string(60, 'd') + "&provider=3&storagefilename=f.mp4&", kWhole,
       [](KGMMessage* m) {
         auto& w = As<KGMCUWriteBackupRecordRequest>(m);
         EXPECT_EQ(std::string(49, 'd'), w.deviceid);
         EXPECT_EQ(3u, w.provider);
         EXPECT_STREQ("f.mp4", w.storagefilename);
       }},
      {"query without its closing &", 2145, true, "begintime=100&endtime=200&channelid=7",
       kWhole,
       [](KGMMessage* m) {
         auto& q = As<KGMCUQueryBackupRecordRequest>(m);
         EXPECT_STREQ("7", q.channelid);
         EXPECT_EQ(100u, q.begintime);
         EXPECT_EQ(200u, q.endtime);
       }},
      {"query: short body", 2145, true, "begintime=1", -1, nullptr, 40},
      {"write answer: short body", 2144, false, "x", -2, nullptr, 10},
  };
  RunDecodes(rows, std::size(rows));
}

TEST(BackupMessages, LongMiddlePairKeepsItsSeparator) {
  Owned<KGMCUWriteBackupRecordRequest> m(2144, true);
  std::memset(m->storagepath, 'p', 200);
  std::strcpy(m->storagefilename, "f.mp4");
  ASSERT_EQ(0, m->Encode());
  std::string body = m->body;
  EXPECT_NE(std::string::npos, body.find("&storagefilename=f.mp4&"));
  std::string text = EncodedText(*m.p);
  Owned<KGMCUWriteBackupRecordRequest> back(2144, true);
  ASSERT_LT(0, back->Decode(text.c_str(), static_cast<uint32_t>(text.size())));
  EXPECT_STREQ("f.mp4", back->storagefilename);
  EXPECT_EQ(0u, std::string(back->storagepath).find(std::string(100, 'p')));
  EXPECT_EQ(std::string::npos, std::string(back->storagepath).find("storagefilename"));
}

}  // namespace
