// The watch list: "funBatchSurvey", "funSurveyComplete", "funSingleSurAdd"
// and "funSingleSurMod".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/SurveyMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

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

// Reads an entry body into the add or the modify request; `urlKept` and
// `orgKept` are what its token buffer and optOrg width leave.
template <typename T>
std::function<void(KGMMessage&)> EntryCheck(size_t urlKept, size_t orgKept) {
  return [=](KGMMessage& m) {
    auto& r = static_cast<T&>(m);
    EXPECT_EQ(std::string(urlKept, 'u'), r.oriUrl);
    EXPECT_EQ(std::string(orgKept, 'o'), r.optOrg);
    EXPECT_EQ(5u, r.surveyId);
    EXPECT_EQ(5000000000ull, r.beginDate);
    EXPECT_EQ(std::string(15, 'l'), r.linkMan);
    EXPECT_EQ(2u, r.carLen);
  };
}

template <typename T>
std::function<void(KGMMessage&)> WalkEndCheck() {
  return [](KGMMessage& m) {
    EXPECT_EQ(5u, static_cast<T&>(m).surveyId);
    EXPECT_EQ(0u, static_cast<T&>(m).carType);
  };
}

TEST(SurveyMessages, Decode) {
  const std::string entry = "oriUrl=" + std::string(1000, 'u') + "&optOrg=" + std::string(300, 'o') +
                            "& surveyId = 5 &SurveyId=9&beginDate=5000000000&linkMan=" +
                            std::string(20, 'l') + "&carLen=1&carLen=2";
  const DecodeCase cases[] = {
      // The add request's 255-character pieces keep 248 characters of the
      // url behind "oriUrl="; its optOrg is 128 wide.
      {"add: cuts, blanks, case and last value", 209, true, RequestText("funSingleSurAdd", entry), kDecoded,
       EntryCheck<KGMFUNSingleSurAddRequest>(248, 127)},
      {"modify: cuts, blanks, case and last value", 210, true, RequestText("funSingleSurMod", entry), kDecoded,
       EntryCheck<KGMFUNSingleSurModRequest>(1000, 255)},
      {"add: && ends the walk", 209, true, RequestText("funSingleSurAdd", "surveyId=5&&carType=3"), kDecoded,
       WalkEndCheck<KGMFUNSingleSurAddRequest>()},
      {"modify: && ends the walk", 210, true, RequestText("funSingleSurMod", "surveyId=5&&carType=3"), kDecoded,
       WalkEndCheck<KGMFUNSingleSurModRequest>()},
      {"add: short body", 209, true, RequestText("funSingleSurAdd", "carType=3", 30), -1,
       [](KGMMessage& m) { EXPECT_EQ(0u, static_cast<KGMFUNSingleSurAddRequest&>(m).carType); }},
      {"modify: short body", 210, true, RequestText("funSingleSurMod", "carType=3", 30), -1, nullptr},
      {"complete", 208, true, RequestText("funSurveyComplete", "surComplete=7&"), kDecoded,
       [](KGMMessage& m) { EXPECT_EQ(7u, static_cast<KGMFUNSurveyCompleteRequest&>(m).surComplete); }},
      {"batch: incomplete", 207, true, RequestText("funBatchSurvey", "a=1", 50), -2, nullptr},
      {"batch: body kept as it came", 207, true, RequestText("funBatchSurvey", "a=1&b=2"), kDecoded,
       [](KGMMessage& m) { EXPECT_STREQ("a=1&b=2", static_cast<KGMMessageRequest&>(m).body); }},
      {"answer needs useless", 209, false, ResponseText("funSingleSurAdd", "<body/>"), -1, nullptr},
      {"answer", 209, false, ResponseText("funSingleSurAdd", XmlBody({{"useless", ""}})), kDecoded, nullptr},
  };
  for (const DecodeCase& c : cases) RunDecodeAnyCount(c);
}

}  // namespace
