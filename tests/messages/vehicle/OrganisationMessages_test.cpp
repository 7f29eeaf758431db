// Organisation and device lookups: "cuGetManuFacByID", "cuGetOrgByID",
// "cuGetDeviceByChannelID", "cuGetDevTree" and "cuGetOrgTree".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/OrganisationMessages.h"
#include "tests/messages/vehicle/VehicleTestSupport.h"

namespace {

using namespace vehicle_test;

const char kOctet[] = "application/octet-stream";

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(OrganisationMessages, Golden) {
  std::string ids300;
  for (int i = 0; i < 300; ++i) ids300 += "d" + std::to_string(i) + "$";
  ids300.pop_back();
  const GoldenCase cases[] = {
      {"manufacturer by id keeps its &", 1031, true,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMCUGetManuFacByIDRequest&>(m).id, "D100"); },
       "POST http://:0/cuGetManuFacByID HTTP/1.1",
       Headers(8, kOctet, "cuGetManuFacByID", "OP_CLIENT"), "id=D100&"},
      {"organisation with two records", 1030, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetOrgByIDRequest&>(m);
         std::strcpy(r.encode, "0101");
         std::strcpy(r.root_encode, "01");
         r.vrpi.push_back({1, 2, 3, 4, 5});
         r.vrpi.push_back({6, 7, 8, 9, 10});
       },
       "POST http://:0/cuGetOrgByID HTTP/1.1", Headers(55, kOctet, "cuGetOrgByID", "OP_CLIENT"),
       "encode=0101&root_encode=01&vrpi=3|1|2|4|5|,8|6|7|9|10|,"},
      {"organisation with one record", 1030, true,
       [](KGMMessage& m) { static_cast<KGMCUGetOrgByIDRequest&>(m).vrpi.push_back({1, 2, 3, 4, 5}); },
       "POST http://:0/cuGetOrgByID HTTP/1.1", Headers(37, kOctet, "cuGetOrgByID", "OP_CLIENT"),
       "encode=&root_encode=&vrpi=3|1|2|4|5|,"},
      {"organisation without records", 1030, true, nullptr, "POST http://:0/cuGetOrgByID HTTP/1.1",
       Headers(26, kOctet, "cuGetOrgByID", "OP_CLIENT"), "encode=&root_encode=&vrpi="},
      {"record list cut at 255", 1030, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetOrgByIDRequest&>(m);
         for (int i = 0; i < 30; ++i) r.vrpi.push_back({1, 2, 3, 4, 5});
       },
       "POST http://:0/cuGetOrgByID HTTP/1.1", Headers(281, kOctet, "cuGetOrgByID", "OP_CLIENT"),
       "encode=&root_encode=&vrpi=" + Repeat("3|1|2|4|5|,", 23) + "3|"},
      {"device tree", 2002, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetDeviceTreeRequest&>(m);
         r.id = 7;
         r.count = 2;
         std::strcpy(r.devid[0], "D1");
         std::strcpy(r.devid[1], "D2");
       },
       "POST http://:0/cuGetDevTree HTTP/1.1", Headers(39, kOctet, "cuGetDevTree"),
       "id=7&compresstype=0&count=2&devid=D1$D2"},
      {"device tree without ids", 2002, true, nullptr, "POST http://:0/cuGetDevTree HTTP/1.1",
       Headers(34, kOctet, "cuGetDevTree"), "id=0&compresstype=0&count=0&devid="},
      {"device tree of 301 sends 300", 2002, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetDeviceTreeRequest&>(m);
         r.count = 301;
         for (int i = 0; i < 300; ++i) std::strcpy(r.devid[i], ("d" + std::to_string(i)).c_str());
       },
       "POST http://:0/cuGetDevTree HTTP/1.1", Headers(36 + ids300.size(), kOctet, "cuGetDevTree"),
       "id=0&compresstype=0&count=301&devid=" + ids300},
      {"organisation tree", 2003, true,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetOrgTreeRequest&>(m);
         r.id = 1;
         r.type = 2;
         r.subType = -1;
         std::strcpy(r.code, "0101");
         r.time = 5;
       },
       "POST http://:0/cuGetOrgTree HTTP/1.1", Headers(65, kOctet, "cuGetOrgTree"),
       "id=1&type=2&compresstype=0&subType=-1&code=0101&time=5&reserved=0"},
      {"device by channel sends the sender's form", 1029, true,
       [](KGMMessage& m) { std::strcpy(static_cast<KGMMessageRequest&>(m).body, "channelId=C1"); },
       "POST http://:0/cuGetDeviceByChannelID HTTP/1.1",
       Headers(12, kOctet, "cuGetDeviceByChannelID"), "channelId=C1"},
      {"manufacturer answer", 1031, false,
       [](KGMMessage& m) {
         auto& r = static_cast<KGMCUGetManuFacByIDResponse&>(m);
         std::strcpy(r.model, "M7");
         std::strcpy(r.devid, "D100");
       },
       "HTTP/1.1 200 OK", Headers(97, "text/xml", "cuGetManuFacByID"),
       XmlBody({{"model", "M7"}, {"devid", "D100"}})},
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

// An id of 31 characters or more is cut so that its "$" stays, and the
// next id still arrives as an entry of its own.
TEST(OrganisationMessages, LongDeviceIdKeepsItsSeparator) {
  Owned<KGMCUGetDeviceTreeRequest> m(NewRequestOf<KGMCUGetDeviceTreeRequest>(2002));
  m->count = 2;
  std::strcpy(m->devid[0], std::string(40, 'x').c_str());
  std::strcpy(m->devid[1], "D2");
  Encoded e = EncodeAndSplit(*m);
  EXPECT_EQ("id=0&compresstype=0&count=2&devid=" + std::string(30, 'x') + "$D2", e.body);
  Owned<KGMCUGetDeviceTreeRequest> got(NewRequestOf<KGMCUGetDeviceTreeRequest>(2002));
  EXPECT_GT(DecodeText(*got, RequestText("cuGetDevTree", e.body)), 0);
  EXPECT_EQ(std::string(30, 'x'), got->devid[0]);
  EXPECT_STREQ("D2", got->devid[1]);
}

// A record of more than 31 characters keeps its ",": the receiver drops
// that record alone and reads the next one as it was sent.
TEST(OrganisationMessages, LongRecordKeepsItsSeparator) {
  Owned<KGMCUGetOrgByIDRequest> m(NewRequestOf<KGMCUGetOrgByIDRequest>(1030));
  m->vrpi.push_back({123456, 123456, 123456, 123456, 123456});
  m->vrpi.push_back({1, 2, 3, 4, 5});
  Encoded e = EncodeAndSplit(*m);
  EXPECT_EQ("encode=&root_encode=&vrpi=123456|123456|123456|123456|12,3|1|2|4|5|,", e.body);
  Owned<KGMCUGetOrgByIDRequest> got(NewRequestOf<KGMCUGetOrgByIDRequest>(1030));
  EXPECT_GT(DecodeText(*got, RequestText("cuGetOrgByID", e.body)), 0);
  ASSERT_EQ(1u, got->vrpi.size());
  EXPECT_EQ(1, got->vrpi[0].value1);
  EXPECT_EQ(3, got->vrpi[0].value3);
  EXPECT_EQ(5, got->vrpi[0].value5);
}

TEST(OrganisationMessages, Decode) {
  Owned<KGMCUGetManuFacByIDRequest> manu(NewRequestOf<KGMCUGetManuFacByIDRequest>(1031));
  EXPECT_GT(DecodeText(*manu, RequestText("cuGetManuFacByID", "id=D100&")), 0);
  EXPECT_STREQ("D100", manu->id);
  // A 127-character id stays within the 64-byte field.
  EXPECT_GT(DecodeText(*manu, RequestText("cuGetManuFacByID", "id=" + std::string(130, 'i'))), 0);
  EXPECT_EQ(std::string(63, 'i'), manu->id);

  struct OrgCase {
    const char* name;
    std::string body;
    size_t records;
    VrpiEntry last;
  };
  const OrgCase orgCases[] = {
      {"two records", "encode=0101&root_encode=01&vrpi=3|1|2|4|5|,8|6|7|9|10|,", 2, {6, 7, 8, 9, 10}},
      {"a record cut short is dropped", "vrpi=3|1|2|4|5|,8|6|7|", 1, {1, 2, 3, 4, 5}},
      {"numbers beyond the fifth are ignored", "vrpi=3|1|2|4|5|6|7|,-3|-1|-2|-4|-5|", 2,
       {-1, -2, -3, -4, -5}},
      {"a record without its last |", "vrpi=3|1|2|4|5", 0, {}},
  };
  for (const OrgCase& c : orgCases) {
    SCOPED_TRACE(c.name);
    Owned<KGMCUGetOrgByIDRequest> m(NewRequestOf<KGMCUGetOrgByIDRequest>(1030));
    EXPECT_GT(DecodeText(*m, RequestText("cuGetOrgByID", c.body)), 0);
    ASSERT_EQ(c.records, m->vrpi.size());
    if (c.records == 0) continue;
    const VrpiEntry& e = m->vrpi.back();
    EXPECT_EQ(c.last.value1, e.value1);
    EXPECT_EQ(c.last.value2, e.value2);
    EXPECT_EQ(c.last.value3, e.value3);
    EXPECT_EQ(c.last.value4, e.value4);
    EXPECT_EQ(c.last.value5, e.value5);
  }
  Owned<KGMCUGetOrgByIDRequest> org(NewRequestOf<KGMCUGetOrgByIDRequest>(1030));
  org->vrpi.push_back({9, 9, 9, 9, 9});
  EXPECT_GT(DecodeText(*org, RequestText("cuGetOrgByID", "encode=" + std::string(40, 'e') + "&vrpi=3|1|2|4|5|,")), 0);
  EXPECT_EQ(std::string(31, 'e'), org->encode);
  EXPECT_EQ(2u, org->vrpi.size());  // records already held stay

  Owned<KGMCUGetDeviceTreeRequest> tree(NewRequestOf<KGMCUGetDeviceTreeRequest>(2002));
  EXPECT_GT(DecodeText(*tree, RequestText("cuGetDevTree", "count=2&devid=A$B$C&id=4")), 0);
  EXPECT_STREQ("A", tree->devid[0]);
  EXPECT_STREQ("B", tree->devid[1]);
  EXPECT_STREQ("", tree->devid[2]);
  EXPECT_EQ(4u, tree->id);
  Owned<KGMCUGetDeviceTreeRequest> late(NewRequestOf<KGMCUGetDeviceTreeRequest>(2002));
  EXPECT_GT(DecodeText(*late, RequestText("cuGetDevTree", "devid=A$B&count=2")), 0);
  EXPECT_STREQ("", late->devid[0]);
  EXPECT_EQ(2u, late->count);

  Owned<KGMCUGetOrgTreeRequest> orgTree(NewRequestOf<KGMCUGetOrgTreeRequest>(2003));
  EXPECT_GT(DecodeText(*orgTree, RequestText("cuGetOrgTree", "subType=-1&time=1099511627776&code=" +
                                                                 std::string(300, 'c') + "&Type=4")),
            0);
  EXPECT_EQ(-1, orgTree->subType);
  EXPECT_EQ(1099511627776ull, orgTree->time);
  EXPECT_EQ(std::string(250, 'c'), orgTree->code);  // the 255 of a token, less "code="
  EXPECT_EQ(0u, orgTree->type);
  EXPECT_EQ(-1, DecodeText(*orgTree, RequestText("cuGetOrgTree", "id=1", 20)));

  struct AnswerCase {
    const char* name;
    std::string xml;
    int result;
    const char* model;
    const char* devid;
  };
  const AnswerCase answers[] = {
      {"both", XmlBody({{"model", "M7"}, {"devid", "D1"}}), 0, "M7", "D1"},
      {"no model", "<body><devid>D1</devid></body>", 0, "old", "D1"},
      {"no devid", "<body><model>M7</model></body>", 0, "M7", "old"},
      {"model cut to 31", "<body><model>" + std::string(40, 'm') + "</model></body>", 0,
       "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", "old"},
      {"no body", "<root><model>M7</model></root>", -1, "old", "old"},
  };
  for (const AnswerCase& c : answers) {
    SCOPED_TRACE(c.name);
    Owned<KGMCUGetManuFacByIDResponse> m(NewResponseOf<KGMCUGetManuFacByIDResponse>(1031));
    std::strcpy(m->model, "old");
    std::strcpy(m->devid, "old");
    int r = DecodeText(*m, ResponseText("cuGetManuFacByID", c.xml));
    if (c.result == 0) {
      EXPECT_GT(r, 0);
    } else {
      EXPECT_EQ(c.result, r);
    }
    EXPECT_STREQ(c.model, m->model);
    EXPECT_STREQ(c.devid, m->devid);
  }

  // The bare answers wait for the rest of a body below 8192.
  for (uint32_t op : {1030u, 1029u, 2002u, 2003u}) {
    SCOPED_TRACE(op);
    Owned<> m(NewFromRow(op, false));
    EXPECT_EQ(-2, DecodeText(*m, ResponseText("cuGetDevTree", std::string(40, 't'), 100)));
    EXPECT_GT(DecodeText(*m, ResponseText("cuGetDevTree", std::string(100, 't'))), 0);
  }
}

}  // namespace

namespace {

using namespace vehicle_test;

// A code too long for its 255-character pair keeps its "&", so the time
// pair behind it still arrives.
TEST(OrganisationMessages, LongTreeCodeKeepsItsSeparator) {
  Owned<KGMCUGetOrgTreeRequest> m(NewRequestOf<KGMCUGetOrgTreeRequest>(2003));
  std::strcpy(m->code, std::string(255, 'c').c_str());
  m->time = 5;
  Encoded e = EncodeAndSplit(*m);
  EXPECT_EQ("id=0&type=0&compresstype=0&subType=0&code=" + std::string(249, 'c') +
                "&time=5&reserved=0",
            e.body);
  Owned<KGMCUGetOrgTreeRequest> got(NewRequestOf<KGMCUGetOrgTreeRequest>(2003));
  EXPECT_GT(DecodeText(*got, RequestText("cuGetOrgTree", e.body)), 0);
  EXPECT_EQ(std::string(249, 'c'), got->code);
  EXPECT_EQ(5u, got->time);
}

}  // namespace
