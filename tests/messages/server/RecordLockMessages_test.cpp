// Record locks: one body for both operations.
#include "messages/server/RecordLockMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::response_rows;

namespace {

const char* const kForm = "application/octet-stream";
const char* const kNewLock =
    "userId=0&cameraid=&filename=&source=0&ssId=&diskid=&handle=0&reserved=0";

TEST(RecordLockMessages, Golden) {
  const Golden cases[] = {
      {"new lock", 153, false, nullptr, "POST http://h:7/LockRecord HTTP/1.1", kForm, kNewLock},
      {"new unlock names its own operation", 154, false, nullptr,
       "POST http://h:7/UnlockRecord HTTP/1.1", kForm, kNewLock},
      {"lock of a file", 153, false,
       [](KGMMessage& m) {
         auto& r = As<KGMLockRecordRequest>(m);
         r.userId = 3;
         std::strcpy(r.cameraid, "C");
         std::strcpy(r.filename, "f.mp4");
         r.source = 2;
         std::strcpy(r.ssId, "S");
         std::strcpy(r.diskid, "d");
         r.handle = 4294967295u;
         r.reserved = 1;
       },
       "POST http://h:7/LockRecord HTTP/1.1", kForm,
       "userId=3&cameraid=C&filename=f.mp4&source=2&ssId=S&diskid=d&handle=4294967295&reserved=1"},
      {"lock answer", 153, true, nullptr, "HTTP/1.1 200 OK", "text/xml", UselessXml()},
      {"unlock answer", 154, true, nullptr, "HTTP/1.1 200 OK", "text/xml", UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

TEST(RecordLockMessages, Decode) {
  const std::string disk(40, 'd');
  const DecodeCase cases[] = {
      {"source keeps 8 bits, diskid 31 characters", 154, false,
       RequestText("UnlockRecord", "source=257&diskid=" + disk + "&ssId=S1&handle=-1"), kWhole,
       [&](KGMMessage& m) {
         auto& r = As<KGMUnLockRecordRequest>(m);
         EXPECT_EQ(1, r.source);
         EXPECT_EQ(disk.substr(0, 31), r.diskid);
         EXPECT_STREQ("S1", r.ssId);
         EXPECT_EQ(4294967295u, r.handle);
         EXPECT_EQ(154u, m.operation);
       }},
      {"short request: -1", 153, false, RequestText("LockRecord", "userId=1", 50), -1, nullptr},
      {"short lock answer: -2", 153, true, ResponseText("LockRecord", UselessXml(), 150), -2, nullptr},
      {"unlock answer", 154, true, ResponseText("UnlockRecord", UselessXml("ok")), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("ok", m.useless); }},
      {"answer without useless: -1", 154, true, ResponseText("UnlockRecord", XmlLines("")), -1, nullptr},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

}  // namespace
