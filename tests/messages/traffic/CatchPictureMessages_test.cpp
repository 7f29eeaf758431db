// The DMS catch-picture order: its device list and extension values
// through CXmlDoc item operations, and the large-message framing.
#include <cstring>
#include <string>

#include "messages/traffic/CatchPictureMessages.h"
#include "messaging/CXmlDoc.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

CatchPicDeviceInfo Device(const char* id, const char* ip, uint32_t channel) {
  CatchPicDeviceInfo d;
  std::strcpy(d.DeviceId, id);
  std::strcpy(d.DeviceIp, ip);
  d.Channel = channel;
  return d;
}

std::string Written(KGMDMSStartCatchPicRequest& m) {
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  m.WriteItems(doc);
  std::string text;
  doc.saveString(text, 1024, 8192);
  return text;
}

void ReadInto(KGMDMSStartCatchPicRequest& m, const std::string& text) {
  CXmlDoc doc;
  doc.loadString(text);
  m.ReadItems(doc);
}

TEST(CatchPictureMessages, Goldens) {
  const Golden rows[] = {
      {"request: the large body the sender set", 2143, true,
       [](KGMMessage* m) { std::strcpy(m->Http().body, "<DevList/>"); }, "", kForm,
       "<DevList/>"},
      {"answer", 2143, false, nullptr, kOkLine, kXml, XmlBody({{"useless", ""}})},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(CatchPictureMessages, Decodes) {
  const Decoded rows[] = {
      {"request: a short body is -2", 2143, true, "<a/>", -2, nullptr, 100},
      {"request: framing only", 2143, true, "<DevList/>", kWhole,
       [](KGMMessage* m) { EXPECT_TRUE(As<KGMDMSStartCatchPicRequest>(m).devList.empty()); }},
      {"answer: useless required", 2143, false, "<body/>", -1, nullptr},
  };
  RunDecodes(rows, std::size(rows));
}

TEST(CatchPictureMessages, ThreeDevicesComeBackInOrder) {
  KGMDMSStartCatchPicRequest out;
  out.devList = {Device("d1", "10.0.0.1", 1), Device("d2", "10.0.0.2", 4294967295u),
                 Device("d3", "", 3)};
  std::strcpy(out.doorCardId, "card");
  std::strcpy(out.extendStr, "x");
  out.extendInt = 4000000000u;
  std::string text = Written(out);
  EXPECT_NE(std::string::npos, text.find("<Channel>-1</Channel>"));
  EXPECT_NE(std::string::npos, text.find("<extendInt>4000000000</extendInt>"));
  EXPECT_LT(text.find("<DevList>"), text.find("<exTraMsg>"));

  KGMDMSStartCatchPicRequest in;
  ReadInto(in, text);
  ASSERT_EQ(3u, in.devList.size());
  auto it = in.devList.begin();
  EXPECT_STREQ("d1", it->DeviceId);
  EXPECT_STREQ("10.0.0.1", it->DeviceIp);
  ++it;
  EXPECT_STREQ("d2", it->DeviceId);
  EXPECT_EQ(4294967295u, it->Channel);
  ++it;
  EXPECT_STREQ("d3", it->DeviceId);
  EXPECT_STREQ("", it->DeviceIp);
  EXPECT_STREQ("card", in.doorCardId);
  EXPECT_EQ(4000000000u, in.extendInt);
}

TEST(CatchPictureMessages, EmptyListWritesButDoesNotReadBack) {
  KGMDMSStartCatchPicRequest out;
  std::string text = Written(out);
  EXPECT_NE(std::string::npos, text.find("<DevList />"));
  EXPECT_NE(std::string::npos, text.find("<exTraMsg>"));
  KGMDMSStartCatchPicRequest in;
  EXPECT_THROW(ReadInto(in, text), std::string);
  EXPECT_TRUE(in.devList.empty());
}

TEST(CatchPictureMessages, ReadingTwiceAppendsTwice) {
  KGMDMSStartCatchPicRequest out;
  out.devList = {Device("a", "1", 1), Device("b", "2", 2)};
  std::string text = Written(out);
  KGMDMSStartCatchPicRequest in;
  ReadInto(in, text);
  ReadInto(in, text);
  ASSERT_EQ(4u, in.devList.size());
  const char* expected[] = {"a", "b", "a", "b"};
  size_t i = 0;
  for (const CatchPicDeviceInfo& d : in.devList) EXPECT_STREQ(expected[i++], d.DeviceId);
}

TEST(CatchPictureMessages, LongTextsAreCutOnReading) {
  const std::string id(80, 'i');
  const std::string extend(200, 'e');
  std::string text = "<DevList><devInfo><DeviceId>" + id +
                     "</DeviceId><DeviceIp/><Channel>7</Channel></devInfo></DevList>"
                     "<exTraMsg><doorCardId/><extendStr>" + extend +
                     "</extendStr><extendInt>1</extendInt></exTraMsg>";
  KGMDMSStartCatchPicRequest in;
  ReadInto(in, text);
  ASSERT_EQ(1u, in.devList.size());
  EXPECT_EQ(std::string(63, 'i'), in.devList.front().DeviceId);
  EXPECT_EQ(std::string(127, 'e'), in.extendStr);
}

TEST(CatchPictureMessages, MissingChannelThrowsAndKeepsEarlierDevices) {
  std::string text =
      "<DevList><devInfo><DeviceId>a</DeviceId><DeviceIp/><Channel>1</Channel></devInfo>"
      "<devInfo><DeviceId>b</DeviceId><DeviceIp/></devInfo></DevList>";
  KGMDMSStartCatchPicRequest in;
  EXPECT_THROW(ReadInto(in, text), std::string);
  ASSERT_EQ(1u, in.devList.size());
  EXPECT_STREQ("a", in.devList.front().DeviceId);
}

}  // namespace
