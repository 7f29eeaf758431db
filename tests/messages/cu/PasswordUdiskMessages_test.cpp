// Password change, U-disk check and file download: bodies byte for byte,
// the id cut the 128-byte buffers make, and long file paths.
#include "messages/cu/PasswordUdiskMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MessageTestKit.h"

using namespace msgtest;

namespace {

const char kOctet[] = "application/octet-stream";

void FillDownload(KGMMessage& m, const std::string& path) {
  auto& r = As<KGMCUDownLoadPicFileRequest>(m);
  r.downLoadType = 1;
  std::strcpy(r.id, "dev");
  std::strcpy(r.filePath, path.c_str());
  r.channelno = 2;
  r.size = 3;
  r.time = 4;
  r.driveNo = 5;
  r.startCluster = 6;
  r.recordFileType = 7;
  r.importantRecid = 8;
  r.hint = 9;
}

const char kDownloadTail[] =
    "channelno=2&size=3&time=4&driveNo=5&startCluster=6&recordFileType=7&importantRecid=8&hint=9";

TEST(PasswordUdiskMessages, Goldens) {
  const std::string id127(127, 'u');
  const std::string path100(100, 'p');
  const GoldenCase cases[] = {
      Golden("new password change: newpassword before oldpassword", 46, true, nullptr,
             "POST http://:0/cuChangePassword HTTP/1.1", kOctet, "cuChangePassword",
             "unitId=0&newpassword=&oldpassword="),
      Golden("password change", 46, true,
             [](KGMMessage& m) {
               auto& r = As<KGMCUChangePasswordRequest>(m);
               r.unitId = 8;
               std::strcpy(r.oldpassword, "old");
               std::strcpy(r.newpassword, "new");
             },
             "POST http://:0/cuChangePassword HTTP/1.1", kOctet, "cuChangePassword",
             "unitId=8&newpassword=new&oldpassword=old"),
      Golden("U-disk id of 127 sent as its first 124", 159, true,
             [id127](KGMMessage& m) { std::strcpy(As<KGMCUCheckUdiskIdRequest>(m).id, id127.c_str()); },
             "POST http://:0/cuCheckUdisk HTTP/1.1", kOctet, "cuCheckUdisk", "id=" + id127.substr(0, 124)),
      Golden("download with a path of 100: eleven pieces intact", 1023, true,
             [path100](KGMMessage& m) { FillDownload(m, path100); },
             "POST http://:0/cuDownLoadPicFile HTTP/1.1", kOctet, "cuDownLoadPicFile",
             "downLoadType=1&id=dev&filePath=" + path100 + "&" + kDownloadTail),
      Golden("password answer", 46, false, nullptr, "HTTP/1.1 200 OK", "text/xml",
             "cuChangePassword", XmlBody({{"useless", ""}})),
      Golden("new U-disk answer: status all bits set", 159, false, nullptr, "HTTP/1.1 200 OK",
             "text/xml", "cuCheckUdisk", XmlBody({{"status", "4294967295"}})),
      Golden("download answer: the bare text", 1023, false, nullptr, "HTTP/1.1 200 OK", "",
             "cuDownLoadPicFile", ""),
  };
  for (const GoldenCase& c : cases) RunGolden(c);
}

TEST(PasswordUdiskMessages, Decodes) {
  const DecodeCase cases[] = {
      {"password change", 46, true,
       RequestText("cuChangePassword", "oldpassword=o&newpassword=n&unitId=3"), kWhole,
       [](KGMMessage& m) {
         auto& r = As<KGMCUChangePasswordRequest>(m);
         EXPECT_STREQ("o", r.oldpassword);
         EXPECT_STREQ("n", r.newpassword);
         EXPECT_EQ(3u, r.unitId);
       }},
      {"U-disk id of 127 received: 124 fit the token", 159, true,
       RequestText("cuCheckUdisk", "id=" + std::string(127, 'v')), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(std::string(124, 'v'), As<KGMCUCheckUdiskIdRequest>(m).id); }},
      {"password answer: useless is optional", 46, false,
       ResponseText("cuChangePassword", XmlBody({})), kWhole, nullptr},
      {"password answer without body", 46, false, ResponseText("cuChangePassword", "<x />"), -1,
       nullptr},
      {"U-disk answer", 159, false, ResponseText("cuCheckUdisk", XmlBody({{"status", "1"}})), kWhole,
       [](KGMMessage& m) { EXPECT_EQ(1u, As<KGMCUCheckUdiskIdResponse>(m).status); }},
      {"U-disk answer without status", 159, false, ResponseText("cuCheckUdisk", XmlBody({})), -1,
       nullptr},
      {"download still arriving", 1023, true, RequestText("cuDownLoadPicFile", "hint=1", 50), -1,
       nullptr},
  };
  for (const DecodeCase& c : cases) RunDecode(c);
}

// A path too long for its 128-byte pair is cut but keeps its "&", so the
// pairs behind it still arrive as their own keys.
TEST(PasswordUdiskMessages, LongFilePathDoesNotSwallowTheNextPair) {
  for (size_t length : {117u, 118u, 200u, 255u}) {
    SCOPED_TRACE(length);
    Owned<> out(NewFromRow(1023, true));
    FillDownload(*out, std::string(length, 'q'));
    Encoded e = EncodeAndSplit(*out);
    ASSERT_EQ(0, e.result);
    const size_t kept = length < 117 ? length : 117;
    EXPECT_EQ("downLoadType=1&id=dev&filePath=" + std::string(kept, 'q') + "&" + kDownloadTail,
              e.body);

    Owned<KGMCUDownLoadPicFileRequest> in(NewRequestOf<KGMCUDownLoadPicFileRequest>(1023));
    ASSERT_GT(DecodeText(*in, RequestText("cuDownLoadPicFile", e.body)), 0);
    EXPECT_EQ(std::string(kept, 'q'), in->filePath);
    EXPECT_EQ(2u, in->channelno);
    EXPECT_EQ(9u, in->hint);
  }
}

}  // namespace
