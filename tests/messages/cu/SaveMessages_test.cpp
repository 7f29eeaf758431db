// Area, configuration, cruise, data, car-information and video-tag saves:
// bodies byte for byte, what the decoders accept, and the owned arrays.
#include "messages/cu/SaveMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/messages/MessageTestKit.h"

using namespace msgtest::pointer_steps;

namespace {

const char* kForm = "application/octet-stream";
const char* kXml = "text/xml";

TEST(SaveMessages, Goldens) {
  const std::string carZero =
      "doorID=&doorName=&orgCode=&orgName=&cardID=&swipeName=&time=0&username=&open=0&"
      "operation=0&url=&url2=&url3=&url4=&type=0&itcId=&carNum=&carColor=&state=&remark=&"
      "authorizerName=";
  const std::string tagZero =
      "type=0&id=0&department=&devid=&cameraid=&tagTypeId=0&source=0&recordType=0&videoTime=0&"
      "createTime=0&userId=0&modifyTime=0&modifyUser=0&subject=&content=&comment1=&comment2=&"
      "comment3=";
  const std::string tagAnswer =
      XmlLines("  <result>0</result>\n  <id>0</id>\n  <type>0</type>\n");
  const std::string org(2047, 'o');
  const Golden rows[] = {
      {"config, new", 1004, true, nullptr, RequestLine("cuSaveConfig"), kForm, "id=&config="},
      {"cruise", 77, true,
       As<KGMCUSaveCruiseRequest>([](KGMCUSaveCruiseRequest& m) {
         m.clientid = 1, m.channelno = 2;
         std::strcpy(m.devid, "d1");
         std::strcpy(m.cameraid, "c1");
         std::strcpy(m.xml, "x");
       }),
       RequestLine("cuSaveCruise"), kForm, "clientid=1&channelno=2&devid=d1&xml=x&cameraid=c1"},
      {"car information, new: 21 pairs", 162, true, nullptr, RequestLine("cuSaveCarInfo"), kForm,
       carZero},
      {"car information: 64-bit times go as their low 32 bits", 162, true,
       As<KGMCUSaveCarInfoRequest>([&](KGMCUSaveCarInfoRequest& m) {
         m.time = 4294967296ull;
         m.operation_ = 4294967297ull;
         std::strcpy(m.orgCode, org.c_str());
       }),
       RequestLine("cuSaveCarInfo"), kForm,
       "doorID=&doorName=&orgCode=" + org +
           "&orgName=&cardID=&swipeName=&time=0&username=&open=0&operation=1&url=&url2=&url3=&"
           "url4=&type=0&itcId=&carNum=&carColor=&state=&remark=&authorizerName="},
      {"video tag, new: 18 pairs", 138, true, nullptr, RequestLine("cuSaveVideoTag"), kForm,
       tagZero},
      {"video-tag answer, new: 106 characters", 138, false, nullptr, "HTTP/1.1 200 OK", kXml,
       tagAnswer},
      {"area answer", 1011, false,
       As<KGMCUSaveAreaInfoResponse>([](KGMCUSaveAreaInfoResponse& m) {
         std::strcpy(m.id, "area-9");
       }),
       "HTTP/1.1 200 OK", kXml, XmlLines("  <id>area-9</id>\n")},
      {"data save: no URL, no body of its own", 86, true, nullptr, "POST  HTTP/1.1", nullptr, ""},
      {"area save: the sender's body as it stands", 1011, true,
       [](KGMMessage* m) {
         std::strcpy(m->Http().body, "<area/>");
         m->Http().contentLength = 7;
       },
       "POST  HTTP/1.1", nullptr, "<area/>"},
      {"save acknowledgement", 1014, false, nullptr, "HTTP/1.1 200 OK", kXml,
       XmlLines("  <useless></useless>\n")},
  };
  EXPECT_EQ(106u, tagAnswer.size());
  CheckGoldens(rows, std::size(rows));
}

TEST(SaveMessages, Decodes) {
  const std::string org(2047, 'o');
  const std::string longTime = "time=4294967296&operation=8589934592&open=1";
  const DecodeCase rows[] = {
      {"config", 1004, true, Received(true, "cuSaveConfig", "id=c&config=a=b"), kWhole,
       As<KGMCUSaveConfigRequest>([](KGMCUSaveConfigRequest& m) {
         EXPECT_STREQ("c", m.id);
         EXPECT_STREQ("a=b", m.config);
       })},
      {"config: a received '&' ends the value", 1004, true,
       Received(true, "cuSaveConfig", "config=a&id=z"), kWhole,
       As<KGMCUSaveConfigRequest>([](KGMCUSaveConfigRequest& m) {
         EXPECT_STREQ("a", m.config);
         EXPECT_STREQ("z", m.id);
       })},
      {"cruise", 77, true,
       Received(true, "cuSaveCruise", "cameraid=c1&xml=<c/>&devid=d1&channelno=2&clientid=1"),
       kWhole,
       As<KGMCUSaveCruiseRequest>([](KGMCUSaveCruiseRequest& m) {
         EXPECT_STREQ("<c/>", m.xml);
         EXPECT_EQ(1u, m.clientid);
         EXPECT_EQ(2u, m.channelno);
       })},
      {"cruise, short body changes nothing", 77, true, Received(true, "cuSaveCruise", "clientid=1", 99),
       -1, As<KGMCUSaveCruiseRequest>([](KGMCUSaveCruiseRequest& m) { EXPECT_EQ(0u, m.clientid); })},
      {"car information: times above 32 bits read as 4294967295", 162, true,
       Received(true, "cuSaveCarInfo", longTime), kWhole,
       As<KGMCUSaveCarInfoRequest>([](KGMCUSaveCarInfoRequest& m) {
         EXPECT_EQ(4294967295ull, m.time);
         EXPECT_EQ(4294967295ull, m.operation_);
         EXPECT_EQ(1u, m.open);
       })},
      {"car information: a 2047-character organisation whole", 162, true,
       Received(true, "cuSaveCarInfo", "orgCode=" + org + "&carNum=A1"), kWhole,
       As<KGMCUSaveCarInfoRequest>([&](KGMCUSaveCarInfoRequest& m) {
         EXPECT_EQ(org, m.orgCode);
         EXPECT_STREQ("A1", m.carNum);
       })},
      {"video tag: 64-bit times whole", 138, true,
       Received(true, "cuSaveVideoTag", "videoTime=4294967296&modifyTime=1&tagTypeId=3&comment3=z"),
       kWhole,
       As<KGMCUSaveVideoTagRequest>([](KGMCUSaveVideoTagRequest& m) {
         EXPECT_EQ(4294967296ull, m.videoTime);
         EXPECT_EQ(1ull, m.modifyTime);
         EXPECT_EQ(3u, m.tagTypeId);
         EXPECT_STREQ("z", m.comment3);
       })},
      {"video-tag answer without type: -1 after result and id", 138, false,
       Received(false, "cuSaveVideoTag", XmlLines("  <result>1</result>\n  <id>5</id>\n")), -1,
       As<KGMCUSaveVideoTagResponse>([](KGMCUSaveVideoTagResponse& m) {
         EXPECT_EQ(1u, m.result);
         EXPECT_EQ(5u, m.id);
       })},
      {"video-tag answer", 138, false,
       Received(false, "cuSaveVideoTag",
                XmlLines("  <result>1</result>\n  <id>5</id>\n  <type>2</type>\n")),
       kWhole,
       As<KGMCUSaveVideoTagResponse>([](KGMCUSaveVideoTagResponse& m) { EXPECT_EQ(2u, m.type); })},
      {"area answer", 1011, false, Received(false, "cuSaveAreaInfo", XmlLines("  <id>a1</id>\n")),
       kWhole, As<KGMCUSaveAreaInfoResponse>([](KGMCUSaveAreaInfoResponse& m) { EXPECT_STREQ("a1", m.id); })},
      {"area answer without id", 1011, false, Received(false, "cuSaveAreaInfo", XmlLines("")), -1,
       nullptr},
      {"area answer partly arrived: -1, not -2", 1011, false,
       Received(false, "cuSaveAreaInfo", XmlLines("  <id>a1</id>\n"), 300), -1, nullptr},
      {"area save waits for a short body (-2)", 1011, true,
       Received(true, "cuSaveAreaInfo", "abc", 30), -2, nullptr},
      {"relation save accepts any body", 1014, true,
       Received(true, "cuSaveDeviceAreaRelation", "anything"), kWhole, nullptr},
      {"data save waits for a short body", 86, true, Received(true, "cuSaveData", "a", 5), -2,
       nullptr},
      {"acknowledgement needs useless", 162, false, Received(false, "cuSaveCarInfo", XmlLines("")), -1,
       nullptr},
      {"acknowledgement", 77, false,
       Received(false, "cuSaveCruise", XmlLines("  <useless>ok!x</useless>\n")), kWhole,
       [](KGMMessage* m) { EXPECT_STREQ("ok!", m->useless); }},
  };
  CheckDecodes(rows, std::size(rows));
}

TEST(SaveMessages, OwnedArraysAreFreed) {
  const int32_t baseline = LiveMessageCount();
  {
    Owned<KGMCUSaveAreaInfoRequest> area(NewFromRow(1011, true));
    ASSERT_TRUE(area->data.SetText("abc", 3));
    ASSERT_TRUE(area->data.SetBody("defg", 4));
    Owned<KGMCUSaveDevAreaRelationRequest> never(NewFromRow(1014, true));  // nothing set
    Owned<KGMCUSaveDataRequest> data(NewFromRow(86, true));
    ASSERT_TRUE(data->data.SetBody("x", 1));
    EXPECT_EQ(baseline + 3, LiveMessageCount());
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace

namespace {

// A configuration or cruise text holding "&" would hand the receiver pairs
// of the sender's choosing: such a request is not built.
TEST(SaveMessages, TextsHoldingAmpersandAreRefused) {
  Owned<KGMCUSaveConfigRequest> config(NewFromRow(1004, true));
  std::strcpy(config->config, "a=1&id=other");
  EXPECT_EQ(-1, config->Encode());
  Owned<KGMCUSaveCruiseRequest> cruise(NewFromRow(77, true));
  std::strcpy(cruise->xml, "<p a='1'>&amp;</p>");
  EXPECT_EQ(-1, cruise->Encode());
  std::strcpy(cruise->xml, "<p/>");
  EXPECT_EQ(0, cruise->Encode());
}

}  // namespace
