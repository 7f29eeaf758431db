// Running-state reports and alarm recordings: the item operations over an
// XML document, and the large-message texts.
#include "messages/server/RunningStateMessages.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/messages/MessageTestKit.h"
#include "messaging/CXmlDoc.h"

using namespace msgtest::response_rows;

namespace {

using Stat = KGMReportRunningStatRequest;
using Alarm = KGMFUNStartAlarmRecordRequest;

TEST(RunningStateMessages, Golden) {
  const Golden cases[] = {
      {"running state with the host's body", 126, false,
       [](KGMMessage& m) { ASSERT_TRUE(As<Stat>(m).ownedBuffers.SetBody("<info/>", 7)); },
       "POST http://h:7/funReportRunningStat HTTP/1.1", "application/octet-stream", "<info/>"},
      {"alarm recording without a body", 172, false, nullptr,
       "POST http://h:7/StartAlarmRecord HTTP/1.1", "application/octet-stream", ""},
      {"running state answer", 126, true, nullptr, "HTTP/1.1 200 OK", "text/xml", UselessXml()},
      {"alarm recording answer", 172, true, nullptr, "HTTP/1.1 200 OK", "text/xml", UselessXml()},
  };
  for (const Golden& g : cases) CheckGolden(g);
}

TEST(RunningStateMessages, Decode) {
  const DecodeCase cases[] = {
      {"request of any body", 172, false, RequestText("StartAlarmRecord", "<RecList/>"), kWhole, nullptr},
      {"short request: -2", 126, false, RequestText("funReportRunningStat", "x", 40), -2, nullptr},
      {"answer needs useless", 172, true, ResponseText("StartAlarmRecord", XmlLines("")), -1, nullptr},
      {"answer", 126, true, ResponseText("funReportRunningStat", UselessXml("1")), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("1", m.useless); }},
  };
  for (const DecodeCase& c : cases) CheckDecode(c);
}

// Writes `m`'s items below a "root" element and returns the printed text.
template <class T>
std::string Write(T& m) {
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  doc.newChild("root");
  EXPECT_EQ(0, m.WriteItems(doc));
  doc.popNode();
  std::string text;
  doc.saveString(text, 1024, 65536);
  return text;
}

// Reads `text`'s "root" items into `m`; the thrown text, or "" when none.
template <class T>
std::string Read(const std::string& text, T& m) {
  CXmlDoc doc;
  try {
    doc.loadString(text);
    doc.findChild("root");
    EXPECT_EQ(0, m.ReadItems(doc));
  } catch (const std::string& e) {
    return e;
  }
  return "";
}

TEST(RunningStateMessages, RunningStateWritesAndReadsInfo) {
  Stat out;
  EXPECT_EQ(
      "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<root>\n  <info>\n    <id>0</id>\n"
      "    <type>0</type>\n    <time>0</time>\n    <format>0</format>\n  </info>\n</root>\n",
      Write(out));
  out.id = -1;  // 4294967295 travels as -1
  out.type = 7;
  out.time = 4294967295u;
  out.format = -3;
  Stat in;
  EXPECT_EQ("", Read(Write(out), in));
  EXPECT_EQ(-1, in.id);
  EXPECT_EQ(7, in.type);
  EXPECT_EQ(4294967295u, in.time);
  EXPECT_EQ(-3, in.format);
  EXPECT_EQ("info not found", Read("<root/>", in));
}

RecInfo Record(int32_t plan, const char* device) {
  RecInfo r;
  r.PlanId = plan;
  r.RecTime = 30;
  std::strncpy(r.Device, device, sizeof r.Device - 1);
  r.StreamId = 4294967295u;
  return r;
}

TEST(RunningStateMessages, AlarmRecordingWritesListThenMessage) {
  Alarm out;
  out.RecList.push_back(Record(1, "D1"));
  out.RecList.push_back(Record(2, "D2"));
  std::strcpy(out.Detail, "motion");
  out.DeviceID = "DEV";
  out.Time = -1;
  out.Message = "m";
  std::strcpy(out.extend, "x");
  const std::string text = Write(out);
  EXPECT_NE(std::string::npos, text.find("<Time>-1</Time>")) << text;
  EXPECT_LT(text.find("</RecList>"), text.find("<Msg>"));

  Alarm in;
  in.RecList.push_back(Record(9, "old"));  // reading appends
  EXPECT_EQ("", Read(text, in));
  ASSERT_EQ(3u, in.RecList.size());
  auto it = in.RecList.begin();
  EXPECT_EQ(9, (it++)->PlanId);
  EXPECT_EQ(1, it->PlanId);
  EXPECT_STREQ("D1", it->Device);
  EXPECT_EQ(4294967295u, it->StreamId);
  EXPECT_EQ(2, (++it)->PlanId);
  EXPECT_STREQ("motion", in.Detail);
  EXPECT_EQ("DEV", in.DeviceID);
  EXPECT_EQ(-1, in.Time);
  EXPECT_STREQ("x", in.extend);
}

TEST(RunningStateMessages, AlarmRecordingReadErrorsAndCuts) {
  const std::string msg =
      "<Detail>d</Detail><DeviceID>i</DeviceID><Channel>1</Channel><Type>2</Type>"
      "<Status>3</Status><Time>4</Time><DeviceType>5</DeviceType><AlarmLevel>6</AlarmLevel>";
  const std::string rec =
      "<RecInfo><PlanId>1</PlanId><PreRecord>0</PreRecord><RecTime>0</RecTime><Device>" +
      std::string(80, 'v') +
      "</Device><Channel>0</Channel><Stream>0</Stream>"
      "<StreamId>0</StreamId></RecInfo>";
  struct Case {
    const char* name;
    std::string text;
    const char* thrown;
  } cases[] = {
      {"an empty list", "<root><RecList/><Msg>" + msg + "<Message>m</Message></Msg></root>",
       "RecInfo not found"},
      {"a message without Message",
       "<root><RecList>" + rec + "</RecList><Msg>" + msg + "</Msg></root>",
       "not found item =Message"},
      {"a message without extend",
       "<root><RecList>" + rec + "</RecList><Msg>" + msg + "<Message>m</Message></Msg></root>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Alarm in;
    std::strcpy(in.extend, "kept");
    EXPECT_EQ(c.thrown, Read(c.text, in));
    if (*c.thrown == '\0') {
      EXPECT_STREQ("kept", in.extend);
      ASSERT_EQ(1u, in.RecList.size());
      EXPECT_EQ(std::string(63, 'v'), in.RecList.front().Device);
      EXPECT_EQ(4, in.Time);
    }
  }
  // Not open: every item operation throws.
  CXmlDoc closed;
  Alarm a;
  EXPECT_THROW(a.WriteItems(closed), std::string);
  Stat s;
  EXPECT_THROW(s.ReadItems(closed), std::string);
}

}  // namespace
