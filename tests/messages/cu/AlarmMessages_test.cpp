// Alarm reports, updates and the two list queries: bodies byte for byte,
// what the decoders take back, and the item lists through a CXmlDoc.
#include "messages/cu/AlarmMessages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"
#include "messaging/CXmlDoc.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

TEST(AlarmMessages, Goldens) {
  const GoldenCase cases[] = {
      Golden("new alarm: lastTime all bits set, message closes the body", 62, true, nullptr,
             "POST http://:0/cuAlarm HTTP/1.1", kOctet, "cuAlarm",
             "type=0&status=0&channelno=0&alarmLevel=0&alarmTime=0&devtype=0&id=&gpsType=0&"
             "picPath=&lastTime=4294967295&message="),
      Golden("alarm clears what the sender left in the body", 62, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUAlarmRequest>(m);
               std::strcpy(r.body, "left=1");
               r.type = 3;
               r.status = 1;
               r.channelno = 2;
               std::strcpy(r.id, "dev-1");
               std::strcpy(r.picPath, "/p/a.jpg");
               r.lastTime = 10;
               std::strcpy(r.message, "door open");
             },
             "POST http://:0/cuAlarm HTTP/1.1", kOctet, "cuAlarm",
             "type=3&status=1&channelno=2&alarmLevel=0&alarmTime=0&devtype=0&id=dev-1&gpsType=0&"
             "picPath=/p/a.jpg&lastTime=10&message=door open"),
      Golden("alarm update", 108, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUAlarmUpdateRequest>(m);
               std::strcpy(r.body, "left=1");
               r.channelno = 1;
               std::strcpy(r.devid, "d");
               r.userId = 7;
               std::strcpy(r.username, "ann");
               r.alarmNewLevel = 2;
               std::strcpy(r.alarmId, "A9");
               std::strcpy(r.message, "ok");
             },
             "POST http://:0/cuAlarmUpdate HTTP/1.1", kOctet, "cuAlarmUpdate",
             "channelno=1&devid=d&type=0&status=0&alarmLevel=0&alarmTime=0&userId=7&username=ann&"
             "confirmTime=0&alarmNewLevel=2&alarmId=A9&message=ok"),
      Golden("alarm types: the single useless pair", 168, true, nullptr,
             "POST http://:0/alarmTypeQuery HTTP/1.1", kOctet, "alarmTypeQuery", "useless="),
      Golden("date-time templates of template 12", 169, true,
             [](KGMMessage& m) { As<KGMCUDatetimeTemplateQueryRequest>(m).id = 12; },
             "POST http://:0/datetimeTempQuery HTTP/1.1", kOctet, "datetimeTempQuery", "id=12"),
      Golden("alarm answer", 62, false, nullptr, "HTTP/1.1 200 OK", "text/xml", "cuAlarm",
             XmlBody({{"useless", ""}})),
      Golden("alarm update answer", 108, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "cuAlarmUpdate", XmlBody({{"useless", ""}})),
      Golden("alarm-type list answer: the bare text", 168, false, nullptr, "HTTP/1.1 200 OK", "",
             "alarmTypeQuery", ""),
      Golden("template list answer: the bare text", 169, false, nullptr, "HTTP/1.1 200 OK", "",
             "datetimeTempQuery", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(AlarmMessages, Decodes) {
  const DecodeCase cases[] = {
      {"alarm: status 300 keeps its low 8 bits, no picPath leaves it empty", 62, true,
       RequestText("cuAlarm", "status=300&type=4&id=dev&lastTime=5&message=hot"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUAlarmRequest>(m);
         EXPECT_EQ(44u, r.status);
         EXPECT_EQ(4u, r.type);
         EXPECT_STREQ("dev", r.id);
         EXPECT_EQ(5u, r.lastTime);
         EXPECT_STREQ("hot", r.message);
         EXPECT_STREQ("", r.picPath);
       }},
      {"alarm without lastTime keeps all bits set", 62, true, RequestText("cuAlarm", "type=1"),
       kWhole, [](KGMMessage& m) { EXPECT_EQ(0xFFFFFFFFu, As<KGMCUAlarmRequest>(m).lastTime); }},
      {"alarm still arriving", 62, true, RequestText("cuAlarm", "type=1", 40), -1, nullptr},
      {"alarm update: status 300 keeps 44", 108, true,
       RequestText("cuAlarmUpdate", "status=300&alarmId=X&username=bo"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUAlarmUpdateRequest>(m);
         EXPECT_EQ(44u, r.status);
         EXPECT_STREQ("X", r.alarmId);
         EXPECT_STREQ("bo", r.username);
       }},
      {"template query: the single piece id=12", 169, true,
       RequestText("datetimeTempQuery", "id=12"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(12u, As<KGMCUDatetimeTemplateQueryRequest>(m).id); }},
      {"template query: the first '=' of the body gives the value", 169, true,
       RequestText("datetimeTempQuery", "x=5&id=7"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(5u, As<KGMCUDatetimeTemplateQueryRequest>(m).id); }},
      {"template query without the key leaves the id", 169, true,
       RequestText("datetimeTempQuery", "other=3"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(9u, As<KGMCUDatetimeTemplateQueryRequest>(m).id); },
       [](KGMMessage& m) { As<KGMCUDatetimeTemplateQueryRequest>(m).id = 9; }},
      {"template query with the key and no value reads 0", 169, true,
       RequestText("datetimeTempQuery", "id"), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(0u, As<KGMCUDatetimeTemplateQueryRequest>(m).id); },
       [](KGMMessage& m) { As<KGMCUDatetimeTemplateQueryRequest>(m).id = 9; }},
      {"alarm types: six letters of useless keep three", 168, true,
       RequestText("alarmTypeQuery", "useless=abcdef"), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("abc", m.useless); }},
      {"alarm answer", 62, false, ResponseText("cuAlarm", XmlBody({{"useless", "ok"}})), kWhole,
       [](KGMMessage& m) { EXPECT_STREQ("ok", m.useless); }},
      {"alarm answer without useless", 62, false, ResponseText("cuAlarm", XmlBody({})), -1,
       nullptr},
      {"alarm-type answer still arriving below 8192", 168, false,
       ResponseText("alarmTypeQuery", "<x/>", 100), -2, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A list document as the response's WriteItems makes it, read back.
template <typename Response>
std::string Written(Response& m) {
  CXmlDoc doc;
  doc.open("1.0", "UTF-8", "");
  doc.newChild("body");
  m.WriteItems(doc);
  doc.popNode();
  std::string text;
  doc.saveString(text, 1024, 65536);
  return text;
}

template <typename Response>
void ReadFrom(Response& m, const std::string& text) {
  CXmlDoc doc;
  doc.loadString(text);
  doc.findChild("body");
  m.ReadItems(doc);
}

TEST(AlarmMessages, AlarmTypeListThroughXmlDoc) {
  Owned<KGMCUAlarmTypeQueryResponse> out(NewResponseOf<KGMCUAlarmTypeQueryResponse>(168));
  for (int i = 1; i <= 3; ++i) {
    AlarmTypeItem item;
    item.ATId = -i;
    std::snprintf(item.ATName, sizeof(item.ATName), "type %d", i);
    std::strcpy(item.RemarkInfo, "r");
    item.ATSys = i * 10;
    out->items.push_back(item);
  }
  const std::string text = Written(*out);

  Owned<KGMCUAlarmTypeQueryResponse> in(NewResponseOf<KGMCUAlarmTypeQueryResponse>(168));
  ReadFrom(*in, text);
  ASSERT_EQ(3u, in->items.size());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(-(i + 1), in->items[i].ATId);
    EXPECT_EQ("type " + std::to_string(i + 1), in->items[i].ATName);
    EXPECT_STREQ("r", in->items[i].RemarkInfo);
    EXPECT_EQ((i + 1) * 10, in->items[i].ATSys);
  }

  // A list without a single item is refused, by the wrapper's error.
  Owned<KGMCUAlarmTypeQueryResponse> none(NewResponseOf<KGMCUAlarmTypeQueryResponse>(168));
  EXPECT_ANY_THROW(ReadFrom(*none, "<body><ATList></ATList></body>"));
  EXPECT_TRUE(none->items.empty());
}

TEST(AlarmMessages, TemplateFlagIsCutTo511) {
  const std::string flag(600, 'f');
  const std::string text = "<body><DTTList><DTT><DTIId>4</DTIId><DTIName>n</DTIName>"
                           "<DTIRemark>r</DTIRemark><DTIFlag>" + flag +
                           "</DTIFlag></DTT></DTTList></body>";
  Owned<KGMCUDatetimeTemplateQueryResponse> in(
      NewResponseOf<KGMCUDatetimeTemplateQueryResponse>(169));
  ReadFrom(*in, text);
  ASSERT_EQ(1u, in->items.size());
  EXPECT_EQ(4, in->items[0].DTIId);
  EXPECT_EQ(std::string(511, 'f'), in->items[0].DTIFlag);
}

}  // namespace
