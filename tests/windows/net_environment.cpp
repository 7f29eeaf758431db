// Linked into every test program of the Windows build: Winsock needs
// WSAStartup before the first socket call, which the library itself makes
// only in EAS_Init, while the unit tests use sockets directly.
#include <gtest/gtest.h>

#include "QZ_API/QZ_OSNet.h"

namespace {

class NetEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_EQ(0, qz::NetStart()); }
  void TearDown() override { qz::NetStop(); }
};

// Registered before main runs; gtest owns and deletes it.
::testing::Environment* const kNet = ::testing::AddGlobalTestEnvironment(new NetEnvironment);

}  // namespace
