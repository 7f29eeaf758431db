// Fiber network items and extended checkpoint devices.
#include "messages/traffic/FiberNetMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"
#include "messaging/CXmlDoc.h"

using namespace msgtest;

namespace {

std::string Written(KGMCUSetFiberNetRequest& m) {
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  EXPECT_EQ(0, m.WriteItems(doc));
  std::string text;
  doc.saveString(text, 1024, 8192);
  return text;
}

TEST(FiberNetMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("fiber net request: the large body the sender set", 2257, true,
             [](KGMMessage& m) { std::strcpy(m.Http().body, "<SetFiberNet/>"); },
             "POST http://:0/cuSetFiberNet HTTP/1.1", "application/octet-stream",
             "cuSetFiberNet", "<SetFiberNet/>"),
      Golden("fiber net answer", 2257, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "cuSetFiberNet", XmlBody({{"useless", ""}})),
      Golden("checkpoint device, new: URL and an empty body", 2259, true, nullptr,
             "POST http://:0/funAddItcDeviceEx HTTP/1.1", "application/octet-stream",
             "funAddItcDeviceEx", ""),
      Golden("checkpoint device answer", 2259, false,
             [](KGMMessage& m) { As<KGMAddITCDeviceExResponse>(m).session = 77; },
             "HTTP/1.1 200 OK", "text/xml", "funAddItcDeviceEx", XmlBody({{"session", "77"}})),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(FiberNetMessages, Decodes) {
  const DecodeCase cases[] = {
      {"fiber net request short: wait", 2257, true, RequestText("cuSetFiberNet", "<a/>", 20), -2,
       nullptr},
      {"checkpoint device short: wait", 2259, true, RequestText("funAddItcDeviceEx", "", 3), -2,
       nullptr},
      {"session answer", 2259, false, ResponseText("funAddItcDeviceEx", XmlBody({{"session", "9"}})),
       kWhole, [](KGMMessage& m) { EXPECT_EQ(9u, As<KGMAddITCDeviceExResponse>(m).session); }},
      {"session answer without session", 2259, false,
       ResponseText("funAddItcDeviceEx", XmlBody({{"id", "9"}})), -1, nullptr},
      {"fiber net answer", 2257, false, ResponseText("cuSetFiberNet", XmlBody({{"useless", ""}})),
       kWhole, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

TEST(FiberNetMessages, TheItemGoesThroughCXmlDoc) {
  KGMCUSetFiberNetRequest fresh;
  const std::string empty = Written(fresh);
  EXPECT_NE(std::string::npos,
            empty.find("<SetFiberNet>\n  <UserId>0</UserId>\n  <DeviceId></DeviceId>\n"
                       "  <Type>0</Type>\n  <StartTime>0</StartTime>\n  <EndTime>0</EndTime>\n"
                       "</SetFiberNet>"))
      << empty;

  KGMCUSetFiberNetRequest out;
  out.UserId = 4294967295u;
  std::memset(out.DeviceId, 'd', 63);
  out.Type = 2;
  out.StartTime = 100;
  out.EndTime = 200;
  std::string text = Written(out);
  EXPECT_NE(std::string::npos, text.find("<UserId>4294967295</UserId>"));

  // An 80-character device id is read back as its first 63.
  const std::string id63(63, 'd');
  const size_t at = text.find(id63);
  ASSERT_NE(std::string::npos, at);
  text.insert(at, std::string(17, 'e'));
  KGMCUSetFiberNetRequest in;
  CXmlDoc doc;
  doc.loadString(text);
  EXPECT_EQ(0, in.ReadItems(doc));
  EXPECT_EQ(4294967295u, in.UserId);
  EXPECT_EQ(std::string(17, 'e') + std::string(46, 'd'), in.DeviceId);
  EXPECT_EQ(2u, in.Type);
  EXPECT_EQ(100u, in.StartTime);
  EXPECT_EQ(200u, in.EndTime);
}

TEST(FiberNetMessages, AMissingElementThrowsForTheCallerToCatch) {
  KGMCUSetFiberNetRequest in;
  CXmlDoc doc;
  doc.loadString("<SetFiberNet><UserId>5</UserId><DeviceId>d</DeviceId></SetFiberNet>");
  EXPECT_THROW(in.ReadItems(doc), std::string);
  EXPECT_EQ(5u, in.UserId);  // read before the missing one
  EXPECT_STREQ("d", in.DeviceId);
}

// Large requests release both buffers once; the checkpoint request its text.
TEST(FiberNetMessages, BuffersAreReleasedOnce) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUSetFiberNetRequest> none(NewRequestOf<KGMCUSetFiberNetRequest>(2257));
    Owned<KGMCUSetFiberNetRequest> both(NewRequestOf<KGMCUSetFiberNetRequest>(2257));
    ASSERT_TRUE(both->ownedBuffers.SetBody("0123456789", 10));
    ASSERT_TRUE(both->ownedBuffers.SetText("abc", 3));
    Owned<KGMAddITCDeviceExRequset> itc(NewRequestOf<KGMAddITCDeviceExRequset>(2259));
    itc->text = "device record";
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
