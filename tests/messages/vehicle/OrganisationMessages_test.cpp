// Organisation and device lookups: "cuGetManuFacByID", "cuGetOrgByID",
// "cuGetDeviceByChannelID", "cuGetDevTree" and "cuGetOrgTree".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/vehicle/OrganisationMessages.h"
#include "tests/messages/MessageTestKit.h"

namespace {

using namespace msgtest;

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

// The records read, the last one compared field by field.
std::function<void(KGMMessage&)> Records(size_t count, VrpiEntry last) {
  return [=](KGMMessage& m) {
    const auto& list = static_cast<KGMCUGetOrgByIDRequest&>(m).vrpi;
    ASSERT_EQ(count, list.size());
    if (count == 0) return;
    EXPECT_EQ(last.value1, list.back().value1);
    EXPECT_EQ(last.value2, list.back().value2);
    EXPECT_EQ(last.value3, list.back().value3);
    EXPECT_EQ(last.value4, list.back().value4);
    EXPECT_EQ(last.value5, list.back().value5);
  };
}

std::function<void(KGMMessage&)> ManuFac(const char* model, const char* devid) {
  return [=](KGMMessage& m) {
    EXPECT_STREQ(model, static_cast<KGMCUGetManuFacByIDResponse&>(m).model);
    EXPECT_STREQ(devid, static_cast<KGMCUGetManuFacByIDResponse&>(m).devid);
  };
}

void OldManuFac(KGMMessage& m) {
  std::strcpy(static_cast<KGMCUGetManuFacByIDResponse&>(m).model, "old");
  std::strcpy(static_cast<KGMCUGetManuFacByIDResponse&>(m).devid, "old");
}

KGMCUGetDeviceTreeRequest& Tree(KGMMessage& m) { return static_cast<KGMCUGetDeviceTreeRequest&>(m); }
KGMCUGetOrgTreeRequest& OrgTree(KGMMessage& m) { return static_cast<KGMCUGetOrgTreeRequest&>(m); }

TEST(OrganisationMessages, Decode) {
  const std::string t40(40, 't');
  const DecodeCase cases[] = {
      {"manufacturer id", 1031, true, RequestText("cuGetManuFacByID", "id=D100&"), kDecoded,
       [](KGMMessage& m) { EXPECT_STREQ("D100", static_cast<KGMCUGetManuFacByIDRequest&>(m).id); }},
      // A 127-character id stays within the 64-byte field.
      {"manufacturer id cut to 63", 1031, true, RequestText("cuGetManuFacByID", "id=" + std::string(130, 'i')),
       kDecoded,
       [](KGMMessage& m) { EXPECT_EQ(std::string(63, 'i'), static_cast<KGMCUGetManuFacByIDRequest&>(m).id); }},
      {"two records", 1030, true,
       RequestText("cuGetOrgByID", "encode=0101&root_encode=01&vrpi=3|1|2|4|5|,8|6|7|9|10|,"), kDecoded,
       Records(2, {6, 7, 8, 9, 10})},
      {"a record cut short is dropped", 1030, true, RequestText("cuGetOrgByID", "vrpi=3|1|2|4|5|,8|6|7|"),
       kDecoded, Records(1, {1, 2, 3, 4, 5})},
      {"numbers beyond the fifth are ignored", 1030, true,
       RequestText("cuGetOrgByID", "vrpi=3|1|2|4|5|6|7|,-3|-1|-2|-4|-5|"), kDecoded,
       Records(2, {-1, -2, -3, -4, -5})},
      {"a record without its last |", 1030, true, RequestText("cuGetOrgByID", "vrpi=3|1|2|4|5"), kDecoded,
       Records(0, {})},
      {"records already held stay; codes cut to 31", 1030, true,
       RequestText("cuGetOrgByID", "encode=" + std::string(40, 'e') + "&vrpi=3|1|2|4|5|,"), kDecoded,
       [](KGMMessage& m) {
         EXPECT_EQ(std::string(31, 'e'), static_cast<KGMCUGetOrgByIDRequest&>(m).encode);
         Records(2, {1, 2, 3, 4, 5})(m);
       },
       [](KGMMessage& m) { static_cast<KGMCUGetOrgByIDRequest&>(m).vrpi.push_back({9, 9, 9, 9, 9}); }},
      {"device ids after their count", 2002, true, RequestText("cuGetDevTree", "count=2&devid=A$B$C&id=4"),
       kDecoded,
       [](KGMMessage& m) {
         EXPECT_STREQ("A", Tree(m).devid[0]);
         EXPECT_STREQ("B", Tree(m).devid[1]);
         EXPECT_STREQ("", Tree(m).devid[2]);
         EXPECT_EQ(4u, Tree(m).id);
       }},
      {"device ids before their count fill nothing", 2002, true,
       RequestText("cuGetDevTree", "devid=A$B&count=2"), kDecoded,
       [](KGMMessage& m) {
         EXPECT_STREQ("", Tree(m).devid[0]);
         EXPECT_EQ(2u, Tree(m).count);
       }},
      {"organisation tree", 2003, true,
       RequestText("cuGetOrgTree", "subType=-1&time=1099511627776&code=" + std::string(300, 'c') + "&Type=4"),
       kDecoded,
       [](KGMMessage& m) {
         EXPECT_EQ(-1, OrgTree(m).subType);
         EXPECT_EQ(1099511627776ull, OrgTree(m).time);
         EXPECT_EQ(std::string(250, 'c'), OrgTree(m).code);  // the 255 of a token, less "code="
         EXPECT_EQ(0u, OrgTree(m).type);
       }},
      {"organisation tree: short body", 2003, true, RequestText("cuGetOrgTree", "id=1", 20), -1,
       [](KGMMessage& m) { EXPECT_EQ(0u, OrgTree(m).id); }},
      {"manufacturer answer", 1031, false,
       ResponseText("cuGetManuFacByID", XmlBody({{"model", "M7"}, {"devid", "D1"}})), kDecoded,
       ManuFac("M7", "D1"), OldManuFac},
      {"manufacturer answer without model", 1031, false,
       ResponseText("cuGetManuFacByID", "<body><devid>D1</devid></body>"), kDecoded, ManuFac("old", "D1"),
       OldManuFac},
      {"manufacturer answer without devid", 1031, false,
       ResponseText("cuGetManuFacByID", "<body><model>M7</model></body>"), kDecoded, ManuFac("M7", "old"),
       OldManuFac},
      {"manufacturer model cut to 31", 1031, false,
       ResponseText("cuGetManuFacByID", "<body><model>" + std::string(40, 'm') + "</model></body>"), kDecoded,
       ManuFac("mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", "old"), OldManuFac},
      {"manufacturer answer without body", 1031, false,
       ResponseText("cuGetManuFacByID", "<root><model>M7</model></root>"), -1, ManuFac("old", "old"),
       OldManuFac},
      // The bare answers wait for the rest of a body below 8192.
      {"organisation answer: incomplete", 1030, false, ResponseText("cuGetOrgByID", t40, 100), -2, nullptr},
      {"organisation answer", 1030, false, ResponseText("cuGetOrgByID", t40), kDecoded, nullptr},
      {"device by channel answer: incomplete", 1029, false, ResponseText("cuGetDeviceByChannelID", t40, 100), -2,
       nullptr},
      {"device tree answer: incomplete", 2002, false, ResponseText("cuGetDevTree", t40, 100), -2, nullptr},
      {"device tree answer: large", 2002, false, ResponseText("cuGetDevTree", t40, 9000), kDecoded, nullptr},
      {"organisation tree answer: incomplete", 2003, false, ResponseText("cuGetOrgTree", t40, 100), -2, nullptr},
      {"organisation tree answer", 2003, false, ResponseText("cuGetOrgTree", t40), kDecoded, nullptr},
      {"device by channel: body kept", 1029, true, RequestText("cuGetDeviceByChannelID", "channelId=C1"),
       kDecoded, [](KGMMessage& m) { EXPECT_STREQ("channelId=C1", static_cast<KGMMessageRequest&>(m).body); }},
      {"device by channel: incomplete", 1029, true, RequestText("cuGetDeviceByChannelID", "x", 9000), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecodeAnyCount(c);
}

}  // namespace

namespace {

using namespace msgtest;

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
