// The watch list: "funBatchSurvey", "funSurveyComplete", "funSingleSurAdd"
// and "funSingleSurMod".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/SurveyMessages.h"
#include "tests/messages/vehicle/VehicleTestSupport.h"

namespace {

using namespace vehicle_test;

const char kNewEntry[] =
    "optSurvet=&surveyId=0&optOrg=&captureOrg=&opteUser=&optAlart=0&optLevel=0&optState=0&"
    "carType=0&carTypeName=&carNum=&carNumColor=0&carLicenName=&carNumType=0&carnoTypeName=&"
    "carColor=0&carPower=&carLen=0&frameNo=&bckColor=0&optType=0&beginDate=0&endDate=0&"
    "identify=&ownName=&ownAddr=&ownPhone=&optNote=&orderlyPhone=&linkMan=&linkmanPhone=&oriUrl=";

TEST(SurveyMessages, Golden) {
  const std::string url(1000, 'u');
  const std::string modified = [&] {
    std::string s = kNewEntry;
    s.replace(s.find("surveyId=0"), 10, "surveyId=42");
    s.replace(s.find("beginDate=0"), 11, "beginDate=1099511627776");
    return s + url;
  }();
  const GoldenCase cases[] = {
      {"complete ends in &", 208, true,
       [](KGMMessage& m) { static_cast<KGMFUNSurveyCompleteRequest&>(m).surComplete = 7; },
       "POST http://:0/funSurveyComplete HTTP/1.1",
       Headers(14, "application/octet-stream", "funSurveyComplete"), "surComplete=7&"},
      {"new entry", 209, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMMessageRequest&>(m);
         std::strcpy(r.host, "10.0.0.1");
         r.port = 8000;
         std::strcpy(r.body, "stale=1&");  // emptied first
       },
       "POST http://10.0.0.1:8000/funSingleSurAdd HTTP/1.1",
       Headers(std::strlen(kNewEntry), "application/octet-stream", "funSingleSurAdd"), kNewEntry},
      {"modified entry, url whole", 210, true,
       [&](KGMMessage& m) {
         auto& r = static_cast<KGMFUNSingleSurModRequest&>(m);
         r.surveyId = 42;
         r.beginDate = 1099511627776ull;
         std::strcpy(r.oriUrl, url.c_str());
       },
       "POST http://:0/funSingleSurMod HTTP/1.1",
       Headers(modified.size(), "application/octet-stream", "funSingleSurMod"), modified},
      {"batch sends the sender's body", 207, true,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMMessageRequest&>(m).body, "list=1|2"); },
       "POST http://:0/funBatchSurvey HTTP/1.1",
       Headers(8, "application/octet-stream", "funBatchSurvey"), "list=1|2"},
      {"answer", 210, false, nullptr, "HTTP/1.1 200 OK", Headers(77, "text/xml", "funSingleSurMod"),
       XmlBody({{"useless", ""}})},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

template <typename T>
void CheckEntryDecode(uint32_t op, const char* name, size_t urlKept, size_t orgKept) {
  SCOPED_TRACE(name);
  const std::string url(1000, 'u');
  const std::string org(300, 'o');
  Owned<T> m(NewRequestOf<T>(op));
  EXPECT_GT(DecodeText(*m, RequestText(name, "oriUrl=" + url + "&optOrg=" + org +
                                                 "& surveyId = 5 &SurveyId=9&beginDate=5000000000&"
                                                 "linkMan=" + std::string(20, 'l') + "&carLen=1&carLen=2")),
            0);
  EXPECT_EQ(url.substr(0, urlKept), m->oriUrl);
  EXPECT_EQ(org.substr(0, orgKept), m->optOrg);
  EXPECT_EQ(5u, m->surveyId);
  EXPECT_EQ(5000000000ull, m->beginDate);
  EXPECT_EQ(std::string(15, 'l'), m->linkMan);
  EXPECT_EQ(2u, m->carLen);

  Owned<T> empty(NewRequestOf<T>(op));
  EXPECT_GT(DecodeText(*empty, RequestText(name, "surveyId=5&&carType=3")), 0);
  EXPECT_EQ(5u, empty->surveyId);
  EXPECT_EQ(0u, empty->carType);
  EXPECT_EQ(-1, DecodeText(*empty, RequestText(name, "carType=3", 30)));
  EXPECT_EQ(0u, empty->carType);
}

TEST(SurveyMessages, Decode) {
  // The add request's 255-character pieces keep 248 characters of the url
  // behind "oriUrl="; its optOrg is 128 wide.
  CheckEntryDecode<KGMFUNSingleSurAddRequest>(209, "funSingleSurAdd", 248, 127);
  CheckEntryDecode<KGMFUNSingleSurModRequest>(210, "funSingleSurMod", 1000, 255);

  Owned<KGMFUNSurveyCompleteRequest> complete(NewRequestOf<KGMFUNSurveyCompleteRequest>(208));
  EXPECT_GT(DecodeText(*complete, RequestText("funSurveyComplete", "surComplete=7&")), 0);
  EXPECT_EQ(7u, complete->surComplete);

  Owned<KGMFUNBatchSurveyRequest> batch(NewRequestOf<KGMFUNBatchSurveyRequest>(207));
  EXPECT_EQ(-2, DecodeText(*batch, RequestText("funBatchSurvey", "a=1", 50)));
  EXPECT_GT(DecodeText(*batch, RequestText("funBatchSurvey", "a=1&b=2")), 0);
  EXPECT_STREQ("a=1&b=2", batch->body);

  Owned<> answer(NewFromRow(209, false));
  EXPECT_EQ(-1, DecodeText(*answer, ResponseText("funSingleSurAdd", "<body/>")));
  EXPECT_GT(DecodeText(*answer, ResponseText("funSingleSurAdd", XmlBody({{"useless", ""}}))), 0);
}

}  // namespace
