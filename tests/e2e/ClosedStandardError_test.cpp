// A host started as a daemon with standard error closed (the program is
// run with "2>&-", see CMakeLists.txt): the library's first socket, its PCS
// connection, gets descriptor 2. At log level 5 the console lines must not
// go out on it: the stand-in PCS sees protocol text only.
#include <cstdio>
#include <string>
#include <vector>

#include "QZ_API/QZ_OSNet.h"
#include "tests/e2e/E2eHarness.h"

namespace {

using peers::WaitFor;

TEST(ClosedStandardError, ConsoleLinesStayOffThePcsConnection) {
  WorkDirectory dir("eas_e2e_closed_stderr");  // for the file log of level 5
  // Descriptor 2 is free: held while the stand-in listens, so that the
  // library's connection is what takes it.
  std::FILE* hold = std::fopen("hold", "w");
  ASSERT_NE(nullptr, hold);
  ASSERT_EQ(2, fileno(hold)) << "the program was started with standard error open";
  peers::StandInPcs pcs;
  pcs.expires = 3;  // a heartbeat 2 s after the acceptance
  Recorder recorder;
  ASSERT_TRUE(pcs.Start());
  std::fclose(hold);

  EAS_SetMsgServiceCallBack(&Recorder::OnService, &recorder);
  EAS_InitRecord init;
  std::memset(&init, 0, sizeof init);
  std::strcpy(init.logLevel, "5");
  ASSERT_EQ(0, EAS_Init(&init));
  ASSERT_EQ(0, EAS_RegisterPCS("127.0.0.1", static_cast<uint32_t>(pcs.Port()), 7));
  ASSERT_TRUE(WaitFor([&recorder] { return recorder.CountService(EAS_SERVER_PCS, 1) == 1; }));
  // The acceptance is logged before the online report; what went out on
  // the connection then is in front of the heartbeat.
  ASSERT_TRUE(WaitFor([&pcs] { return pcs.Count("heartbeat") >= 1; }));
  // The scenario is real: the library's end of the PCS connection is
  // descriptor 2.
  const std::vector<int> ports = pcs.PeerPorts();
  ASSERT_EQ(1u, ports.size());
  EXPECT_EQ(ports[0], qz::SocketLocalPort(2));

  EXPECT_EQ("", pcs.Junk());
  struct Expected {
    const char* operation;
    const char* startLine;
    const char* body;
  };
  const Expected expected[] = {
      {"register", "POST http://:0/register HTTP/1.1",
       "type=14&id=7&capability=0&session=0&path=&sn=&"},
      {"heartbeat", "POST http://:0/heartbeat HTTP/1.1",
       "expires=0&capability=0&session=0&count=0"},
  };
  const std::vector<peers::WireMessage> received = pcs.Received();
  ASSERT_GE(received.size(), 2u);
  for (size_t i = 0; i < received.size(); ++i) {
    const Expected& e = expected[i == 0 ? 0 : 1];
    SCOPED_TRACE(received[i].startLine);
    EXPECT_EQ(e.operation, received[i].operation);
    EXPECT_EQ(e.startLine, received[i].startLine);
    EXPECT_EQ(e.body, received[i].body);
    EXPECT_EQ(std::to_string(received[i].body.size()), received[i].Header("Content-Length"));
  }
  EXPECT_EQ(0, EAS_Clean());
  EAS_SetMsgServiceCallBack(nullptr, nullptr);
  pcs.Stop();

  // Both lines were logged, to the file.
  int files = 0;
  const std::string log = dir.AllFileText(&files);
  EXPECT_NE(std::string::npos, log.find("Send Register msg to PCS!"));
  EXPECT_NE(std::string::npos, log.find("Register to pcs success!"));
}

}  // namespace
