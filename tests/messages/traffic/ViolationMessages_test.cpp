// Traffic violations: the 32-pair write request, the id query and the two
// XML answers.
#include <cstring>
#include <string>

#include "messages/traffic/ViolationMessages.h"
#include "tests/messages/MessageTestKit.h"

using namespace msgtest::whole_text;

namespace {

const std::string kEmptyWrite =
    "id=&channelid=&devName=&chnlname=&carNum=&captureDate=&optNote=&picName1=&picName2=&"
    "picName3=&picName4=&picName5=&picName6=&channelno=0&type=0&carNumType=0&carNumColor=0&"
    "carColor=0&carType=0&logo=0&wayNo=0&carSpeed=0&carLen=0&carDirect=0&maxSpeed=0&"
    "minSpeed=0&serianum=0&url=0&url2=0&url3=0&url4=0&dataType=0";

// The 33 elements of a query answer, in a given order.
std::string QueryAnswer(bool reversed, const char* skip = nullptr) {
  const char* texts[] = {"id", "DeviceID", "channelid", "devName", "chnlname", "carNum",
                         "captureDate", "optNote", "picName1", "picName2", "picName3",
                         "picName4", "picName5", "picName6"};
  const char* numbers[] = {"channelno", "type", "carNumType", "carNumColor", "carColor",
                           "carType", "logo", "wayNo", "carSpeed", "carLen", "carDirect",
                           "maxSpeed", "minSpeed", "serianum", "url", "url2", "url3", "url4",
                           "dataType"};
  std::string items[33];
  int n = 0;
  for (const char* t : texts) items[n++] = std::string("<") + t + ">" + t + "-v</" + t + ">";
  int value = 1;
  for (const char* k : numbers) {
    items[n++] = std::string("<") + k + ">" + std::to_string(value++) + "</" + k + ">";
  }
  std::string body = "<body>";
  for (int i = 0; i < 33; ++i) {
    const std::string& item = items[reversed ? 32 - i : i];
    if (skip != nullptr && item.compare(1, std::strlen(skip) + 1, std::string(skip) + ">") == 0) {
      continue;
    }
    body += item;
  }
  return body + "</body>";
}

TEST(ViolationMessages, Goldens) {
  const Golden rows[] = {
      {"empty write request: all 32 pairs", 2138, true, nullptr, "", kForm, kEmptyWrite},
      {"write request with values", 2138, true,
       [](KGMMessage* m) {
         auto& r = As<KGMWriteTrafficViolationRequest>(m).record;
         std::strcpy(r.DeviceID, "D1");
         std::strcpy(r.carNum, "A12345");
         std::strcpy(r.optNote, "a=b");
         r.carSpeed = 88;
         r.url4 = 4294967295u;
         r.dataType = 2;
       },
       "", kForm,
       "id=D1&channelid=&devName=&chnlname=&carNum=A12345&captureDate=&optNote=a=b&picName1=&"
       "picName2=&picName3=&picName4=&picName5=&picName6=&channelno=0&type=0&carNumType=0&"
       "carNumColor=0&carColor=0&carType=0&logo=0&wayNo=0&carSpeed=88&carLen=0&carDirect=0&"
       "maxSpeed=0&minSpeed=0&serianum=0&url=0&url2=0&url3=0&url4=4294967295&dataType=2"},
      {"query request keeps its closing &", 2139, true,
       [](KGMMessage* m) { std::strcpy(As<KGMQueryTrafficViolationRequest>(m).id, "V-77"); },
       "", kForm, "id=V-77&"},
      {"write answer", 2138, false,
       [](KGMMessage* m) {
         auto& a = As<KGMWriteTrafficViolationResponse>(m);
         std::strcpy(a.id, "V9");
         std::strcpy(a.picName2, "p<2>.jpg");
         a.picNum = 2;
       },
       kOkLine, kXml,
       XmlBody({{"id", "V9"}, {"picName1", ""}, {"picName2", "p&lt;2&gt;.jpg"}, {"picName3", ""},
                {"picName4", ""}, {"picName5", ""}, {"picName6", ""}, {"picNum", "2"}})},
      {"query answer: id, the texts, then the numbers", 2139, false,
       [](KGMMessage* m) {
         auto& a = As<KGMQueryTrafficViolationResponse>(m);
         std::strcpy(a.id, "V1");
         std::strcpy(a.record.DeviceID, "D");
         a.record.dataType = 7;
       },
       kOkLine, kXml,
       XmlBody({{"id", "V1"}, {"DeviceID", "D"}, {"channelid", ""}, {"devName", ""},
                {"chnlname", ""}, {"carNum", ""}, {"captureDate", ""}, {"optNote", ""},
                {"picName1", ""}, {"picName2", ""}, {"picName3", ""}, {"picName4", ""},
                {"picName5", ""}, {"picName6", ""}, {"channelno", "0"}, {"type", "0"},
                {"carNumType", "0"}, {"carNumColor", "0"}, {"carColor", "0"}, {"carType", "0"},
                {"logo", "0"}, {"wayNo", "0"}, {"carSpeed", "0"}, {"carLen", "0"},
                {"carDirect", "0"}, {"maxSpeed", "0"}, {"minSpeed", "0"}, {"serianum", "0"},
                {"url", "0"}, {"url2", "0"}, {"url3", "0"}, {"url4", "0"}, {"dataType", "7"}})},
  };
  RunGoldens(rows, std::size(rows));
}

TEST(ViolationMessages, Decodes) {
  const std::string longNote(300, 'n');
  const std::string longId(130, 'i');
  const Decoded rows[] = {
      {"write request: keys by name, cut texts", 2138, true,
       "dataType=3&carSpeed=80&id=" + std::string(70, 'd') + "&optNote=" + longNote +
           "&url2=-1&picName6=p6",
       kWhole,
       [](KGMMessage* m) {
         auto& r = As<KGMWriteTrafficViolationRequest>(m).record;
         EXPECT_EQ(std::string(63, 'd'), r.DeviceID);
         EXPECT_EQ(std::string(254, 'n'), r.optNote);
         EXPECT_EQ(80u, r.carSpeed);
         EXPECT_EQ(3u, r.dataType);
         EXPECT_EQ(4294967295u, r.url2);
         EXPECT_STREQ("p6", r.picName6);
       }},
      {"write request: short body", 2138, true, "id=D", -1, nullptr, 40},
      {"query request with and without the closing &", 2139, true, "id=V1&", kWhole,
       [](KGMMessage* m) { EXPECT_STREQ("V1", As<KGMQueryTrafficViolationRequest>(m).id); }},
      {"query request without &", 2139, true, "id=V1", kWhole,
       [](KGMMessage* m) { EXPECT_STREQ("V1", As<KGMQueryTrafficViolationRequest>(m).id); }},
      {"query request: the token of 128 bytes keeps 124 id characters", 2139, true,
       "id=" + longId, kWhole,
       [](KGMMessage* m) {
         EXPECT_EQ(std::string(124, 'i'), As<KGMQueryTrafficViolationRequest>(m).id);
       }},
      {"query answer: 33 elements in reverse order", 2139, false, QueryAnswer(true), kWhole,
       [](KGMMessage* m) {
         auto& a = As<KGMQueryTrafficViolationResponse>(m);
         EXPECT_STREQ("id-v", a.id);
         EXPECT_STREQ("DeviceID-v", a.record.DeviceID);
         EXPECT_STREQ("picName6-v", a.record.picName6);
         EXPECT_EQ(1u, a.record.channelno);
         EXPECT_EQ(14u, a.record.serianum);
         EXPECT_EQ(19u, a.record.dataType);
       }},
      {"query answer without dataType: -1, earlier fields kept", 2139, false,
       QueryAnswer(false, "dataType"), -1,
       [](KGMMessage* m) {
         auto& a = As<KGMQueryTrafficViolationResponse>(m);
         EXPECT_STREQ("id-v", a.id);
         EXPECT_EQ(18u, a.record.url4);
       }},
      {"query answer without id", 2139, false, QueryAnswer(false, "id"), -1, nullptr},
      {"query answer: empty carNum keeps the old text, optNote cut to 254", 2139, false,
       QueryAnswer(false, "carNum").replace(6, 0, "<carNum/><optNote>" + longNote + "</optNote>"),
       kWhole,
       [](KGMMessage* m) {
         auto& a = As<KGMQueryTrafficViolationResponse>(m);
         EXPECT_STREQ("old", a.record.carNum);
         EXPECT_EQ(std::string(254, 'n'), a.record.optNote);
       },
       -1,
       [](KGMMessage* m) { std::strcpy(As<KGMQueryTrafficViolationResponse>(m).record.carNum, "old"); }},
      {"write answer: picNum -1", 2138, false,
       "<body><id>x</id><picName1/><picName2/><picName3/><picName4/><picName5/><picName6/>"
       "<picNum>-1</picNum></body>",
       kWhole,
       [](KGMMessage* m) { EXPECT_EQ(4294967295u, As<KGMWriteTrafficViolationResponse>(m).picNum); }},
      {"write answer: picNum beyond 2^32", 2138, false,
       "<body><id>x</id><picName1/><picName2/><picName3/><picName4/><picName5/><picName6/>"
       "<picNum>99999999999</picNum></body>",
       kWhole,
       [](KGMMessage* m) { EXPECT_EQ(4294967295u, As<KGMWriteTrafficViolationResponse>(m).picNum); }},
      {"write answer: picNum without digits", 2138, false,
       "<body><id>x</id><picName1/><picName2/><picName3/><picName4/><picName5/><picName6/>"
       "<picNum>abc</picNum></body>",
       kWhole,
       [](KGMMessage* m) { EXPECT_EQ(0u, As<KGMWriteTrafficViolationResponse>(m).picNum); },
       -1, [](KGMMessage* m) { As<KGMWriteTrafficViolationResponse>(m).picNum = 5; }},
      {"write answer: not XML", 2138, false, "<body><id>", -1, nullptr},
      {"write answer: short body", 2138, false, "<body/>", -1, nullptr, 100},
  };
  RunDecodes(rows, std::size(rows));
}

TEST(ViolationMessages, ConstructorsSetTheirOperation) {
  KGMWriteTrafficViolationRequest write;
  EXPECT_EQ(2138u, write.operation);
  EXPECT_EQ(METHOD_POST, write.method);
  KGMQueryTrafficViolationResponse answer;
  EXPECT_EQ(2139u, answer.operation);
}

}  // namespace

namespace {

// A text holding "&" would reach the peer as pairs of the sender's choosing.
TEST(ViolationMessages, TextsHoldingAmpersandAreRefused) {
  Owned<KGMWriteTrafficViolationRequest> write(2138, true);
  std::strcpy(write->record.carNum, "A1&dataType=9");
  EXPECT_EQ(-1, write->Encode());
  Owned<KGMQueryTrafficViolationRequest> query(2139, true);
  std::strcpy(query->id, "V1&x=1");
  EXPECT_EQ(-1, query->Encode());
}

}  // namespace
