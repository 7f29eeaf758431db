// Video locks, their notices and the all-device status table.
#include "messages/management/VideoLockMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";
const char kXmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string FlagDocument(const std::string& flags) {
  return std::string(kXmlHead) + "<body>\n" + flags + "</body>\n";
}

TEST(VideoLockMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden(
          "video lock", 2095, true,
          [](KGMMessage& m) {
            std::strcpy(As<KGMCU_VideoLockRequest>(m).cameraId, "c9");
            As<KGMCU_VideoLockRequest>(m).opratorType = 1;
          },
          "POST http://:0/CU_VideoLock HTTP/1.1", kOctet, "CU_VideoLock",
          "cameraId=c9&opratorType=1"),
      Golden(
          "lock notice", 2096, true,
          [](KGMMessage& m) {
            std::strcpy(As<KGMVideoLockNotifyRequest>(m).cameraId, "c9");
            As<KGMVideoLockNotifyRequest>(m).opratorType = 1;
            std::strcpy(As<KGMVideoLockNotifyRequest>(m).strMsg, "locked");
          },
          "POST http://:0/CU_VideoLockNotify HTTP/1.1", kOctet, "CU_VideoLockNotify",
          "cameraId=c9&opratorType=1&strMsg=locked"),
      Golden(
          "operator type 4294967295 goes out signed", 2095, true,
          [](KGMMessage& m) { As<KGMCU_VideoLockRequest>(m).opratorType = 4294967295u; },
          "POST http://:0/CU_VideoLock HTTP/1.1", kOctet, "CU_VideoLock",
          "cameraId=&opratorType=-1"),
      Golden(
          "flags in key order, octet-stream although XML", 2100, true,
          [](KGMMessage& m) {
            As<KGMAllDeviceStatusRequest>(m).flags["d2"] = false;
            As<KGMAllDeviceStatusRequest>(m).flags["d1"] = true;
          },
          "POST http://:0/AllDeviceStatus HTTP/1.1", kOctet, "AllDeviceStatus",
          FlagDocument("\t<flag>d1=true</flag>\n\t<flag>d2=false</flag>\n")),
      Golden("no flags: an empty body element", 2100, true, nullptr,
             "POST http://:0/AllDeviceStatus HTTP/1.1", kOctet, "AllDeviceStatus",
             std::string(kXmlHead) + "<body />\n"),
      Golden("lock answer: frame only", 2095, false, nullptr, "HTTP/1.1 200 OK", "", "CU_VideoLock",
             ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(VideoLockMessages, Decodes) {
  const DecodeCase cases[] = {
      {"lock pairs", 2095, true, RequestText("CU_VideoLock", "opratorType=1&cameraId=c9"), kWhole,
       [](KGMMessage& m) {
         EXPECT_STREQ("c9", As<KGMCU_VideoLockRequest>(m).cameraId);
         EXPECT_EQ(1u, As<KGMCU_VideoLockRequest>(m).opratorType);
       }},
      {"-1 reads back as 4294967295", 2095, true, RequestText("CU_VideoLock", "opratorType=-1"),
       kWhole,
       [](KGMMessage& m) { EXPECT_EQ(4294967295u, As<KGMCU_VideoLockRequest>(m).opratorType); }},
      {"camera of 64 cut to 63, message of 1024 cut to 1023", 2096, true,
       RequestText("CU_VideoLockNotify",
                   "cameraId=" + std::string(64, 'c') + "&strMsg=" + std::string(1024, 'm')),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(63, 'c'), As<KGMVideoLockNotifyRequest>(m).cameraId);
         EXPECT_EQ(std::string(1023, 'm'), As<KGMVideoLockNotifyRequest>(m).strMsg);
       }},
      {"a repeated key keeps its first value", 2100, true,
       RequestText("AllDeviceStatus",
                   FlagDocument("<flag>d2=false</flag><flag>d1=true</flag><flag>d1=false</flag>")),
       kWhole,
       [](KGMMessage& m) {
         const auto& flags = As<KGMAllDeviceStatusRequest>(m).flags;
         ASSERT_EQ(2u, flags.size());
         EXPECT_TRUE(flags.at("d1"));
         EXPECT_FALSE(flags.at("d2"));
       }},
      {"flag texts: a=b=true, True, true", 2100, true,
       RequestText("AllDeviceStatus",
                   FlagDocument("<flag>a=b=true</flag><flag>True</flag><flag>true</flag>")),
       kWhole,
       [](KGMMessage& m) {
         const auto& flags = As<KGMAllDeviceStatusRequest>(m).flags;
         ASSERT_EQ(3u, flags.size());
         EXPECT_FALSE(flags.at("a"));
         EXPECT_FALSE(flags.at("True"));
         EXPECT_TRUE(flags.at("true"));
       }},
      {"other elements and deeper flags are ignored; any root", 2100, true,
       RequestText("AllDeviceStatus",
                   "<r><x>k=true</x><g><flag>deep=true</flag></g><flag>k=true</flag></r>"),
       kWhole,
       [](KGMMessage& m) {
         const auto& flags = As<KGMAllDeviceStatusRequest>(m).flags;
         ASSERT_EQ(1u, flags.size());
         EXPECT_TRUE(flags.at("k"));
       }},
      {"a key of 300 keeps 255", 2100, true,
       RequestText("AllDeviceStatus",
                   FlagDocument("<flag>" + std::string(300, 'k') + "=true</flag>")),
       kWhole,
       [](KGMMessage& m) {
         EXPECT_EQ(1u, As<KGMAllDeviceStatusRequest>(m).flags.count(std::string(255, 'k')));
       }},
      {"a body that is not XML adds nothing and decodes", 2100, true,
       RequestText("AllDeviceStatus", "<<not xml"), kWhole,
       [](KGMMessage& m) { EXPECT_TRUE(As<KGMAllDeviceStatusRequest>(m).flags.empty()); }},
      {"short request body", 2095, true, RequestText("CU_VideoLock", "cameraId=c9", 40), -1,
       [](KGMMessage& m) { EXPECT_STREQ("", As<KGMCU_VideoLockRequest>(m).cameraId); }},
      {"short answer body, whatever its size", 2100, false,
       ResponseText("AllDeviceStatus", "ab", 100), -1, nullptr},
      {"no blank line", 2096, true, "POST / HTTP/1.1\r\nContent-Length: 0\r\n", -1, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A table whose document passes 8191 characters is refused whole rather
// than sent as cut XML that the peer could not parse.
TEST(VideoLockMessages, OversizedStatusDocumentIsRefused) {
  Owned<KGMAllDeviceStatusRequest> m(NewFromRow(2100, true));
  ASSERT_TRUE(m);
  for (int i = 0; i < 400; ++i) m->flags["device-" + std::to_string(1000 + i)] = true;
  EXPECT_EQ(-1, m->Encode());
  m->flags.erase(m->flags.begin(), std::next(m->flags.begin(), 200));
  Encoded e = EncodeAndSplit(*m);
  ASSERT_EQ(0, e.result);
  EXPECT_EQ("</body>\n", e.body.substr(e.body.size() - 8));
}

}  // namespace
