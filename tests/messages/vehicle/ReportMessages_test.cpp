// Reports: "cuOrgMessage", "cuOperationReport", "cuDeviceModifyMessage"
// and "cuIVSAlarmWithPic".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/ReportMessages.h"
#include "tests/messages/vehicle/VehicleTestSupport.h"

namespace {

using namespace vehicle_test;

const char kOrgBody[] =
    "regionOpt=1&op=2&parentId=10&id=11&name=North&type=1&encode=0101&mem=&lastencode=&"
    "parentencode=01&coding=3";

TEST(ReportMessages, Golden) {
  const GoldenCase cases[] = {
      {"organisation record", 1028, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUOrgMessageRequest&>(m);
         r.regionOpt = 1;
         r.op = 2;
         r.org->parentId = 10;
         r.org->id = 11;
         std::strcpy(r.org->name, "North");
         std::strcpy(r.org->type, "1");
         std::strcpy(r.org->encode, "0101");
         std::strcpy(r.org->parentencode, "01");
         std::strcpy(r.org->coding, "3");
       },
       "POST http://:0/cuOrgMessage HTTP/1.1",
       Headers(std::strlen(kOrgBody), "application/octet-stream", "cuOrgMessage", "OP_CLIENT"), kOrgBody},
      {"operation report", 1026, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUOperationReportRequest&>(m);
         r.userId = 3;
         std::strcpy(r.username, "op1");
         r.logintime = 100;
         r.optime = 160;
         r.optype = 2;
         r.opvalue = 1;
       },
       "POST http://:0/cuOperationReport HTTP/1.1",
       Headers(78, "application/octet-stream", "cuOperationReport"),
       "userId=3&username=op1&ip=&logintime=100&optime=160&optype=2&opvalue=1&message="},
      // Without the sender's URL and body the start line has no URL.
      {"device change unprepared", 1027, true, nullptr, "POST  HTTP/1.1",
       {"Content-Length: 0", "KGM_Asynch:operation=cuDeviceModifyMessage&session=0&sequence=0&unit=OP_CLIENT&id=0"},
       ""},
      {"IVS alarm as the sender prepared it", 352, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMMessageRequest&>(m);
         std::strcpy(r.url, "http://pcs:80/cuIVSAlarmWithPic");
         r.contentType = CONTENT_TYPE_JPEG;
         std::strcpy(r.body, "jpg");
       },
       "POST http://pcs:80/cuIVSAlarmWithPic HTTP/1.1", Headers(3, "image/jpeg", "cuIVSAlarmWithPic"),
       "jpg"},
      {"organisation answer from its creator names cuFunMessage", 1028, false, nullptr,
       "HTTP/1.1 200 OK", Headers(77, "text/xml", "cuFunMessage"), XmlBody({{"useless", ""}})},
      {"device change answer from its creator names cuFunMessage", 1027, false, nullptr,
       "HTTP/1.1 200 OK", Headers(77, "text/xml", "cuFunMessage"), XmlBody({{"useless", ""}})},
      {"IVS answer from its creator names cuIVSAlarm", 352, false, nullptr, "HTTP/1.1 200 OK",
       {"Content-Length: 0", "KGM_Asynch:operation=cuIVSAlarm&session=0&sequence=0&unit=UnKnown&id=0"}, ""},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(ReportMessages, Decode) {
  Owned<KGMCUOrgMessageRequest> org(NewRequestOf<KGMCUOrgMessageRequest>(1028));
  EXPECT_GT(DecodeText(*org, RequestText("cuOrgMessage", kOrgBody)), 0);
  EXPECT_EQ(1u, org->regionOpt);
  EXPECT_EQ(2u, org->op);
  EXPECT_EQ(10u, org->org->parentId);
  EXPECT_EQ(11u, org->org->id);
  EXPECT_STREQ("North", org->org->name);
  EXPECT_STREQ("1", org->org->type);
  EXPECT_STREQ("0101", org->org->encode);
  EXPECT_STREQ("", org->org->mem);
  EXPECT_STREQ("01", org->org->parentencode);
  EXPECT_STREQ("3", org->org->coding);
  EXPECT_GT(DecodeText(*org, RequestText("cuOrgMessage", "mem=" + std::string(500, 'm') + "&name=" +
                                                             std::string(70, 'n') + "&lastencode=" +
                                                             std::string(40, 'l'))),
            0);
  EXPECT_EQ(std::string(399, 'm'), org->org->mem);
  EXPECT_EQ(std::string(63, 'n'), org->org->name);
  EXPECT_EQ(std::string(31, 'l'), org->org->lastencode);
  EXPECT_EQ(-1, DecodeText(*org, RequestText("cuOrgMessage", "op=9", 30)));
  EXPECT_EQ(2u, org->op);

  Owned<KGMCUOperationReportRequest> report(NewRequestOf<KGMCUOperationReportRequest>(1026));
  EXPECT_GT(DecodeText(*report, RequestText("cuOperationReport", "userId=3&ip=1.2.3.4&message=" + std::string(2000, 'x'))), 0);
  EXPECT_EQ(3u, report->userId);
  EXPECT_STREQ("1.2.3.4", report->ip);
  EXPECT_EQ(std::string(1023, 'x'), report->message);

  // The bare requests wait for a body below 8192 and take a large one
  // from the bytes kept; the IVS answer needs every byte.
  struct Case {
    uint32_t op;
    bool request;
    long declared;
    int result;  // 0: the byte count
  };
  const Case cases[] = {
      {1027, true, 100, -2}, {1027, true, 9000, 0}, {352, true, 100, -2},
      {352, true, 9000, 0},  {352, false, 100, -1}, {352, false, 9000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.op) + (c.request ? " request " : " answer ") + std::to_string(c.declared));
    Owned<> m(NewFromRow(c.op, c.request));
    const std::string body(40, 'b');
    int r = DecodeText(*m, c.request ? RequestText("cuIVSAlarmWithPic", body, c.declared)
                                     : ResponseText("cuIVSAlarmWithPic", body, c.declared));
    if (c.result == 0) {
      EXPECT_GT(r, 0);
    } else {
      EXPECT_EQ(c.result, r);
    }
  }
  Owned<> answer(NewFromRow(1026, false));
  EXPECT_EQ(-1, DecodeText(*answer, ResponseText("cuOperationReport", "<body/>")));
}

}  // namespace
