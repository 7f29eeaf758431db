#include "messaging/OperationTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Distinct bodies so that no two of them can be folded into one address.
int g_fakeCalls[4];
KGMMessage* FakeRequestA() { ++g_fakeCalls[0]; return nullptr; }
KGMMessage* FakeResponseA() { ++g_fakeCalls[1]; return nullptr; }
KGMMessage* FakeRequestB() { ++g_fakeCalls[2]; return nullptr; }
KGMMessage* FakeResponseB() { ++g_fakeCalls[3]; return nullptr; }

// A file-scope registrar whose only row names an id that is not in the
// table: proves the macro runs at static initialisation without touching
// any real row.
const OperationCreators kStaticUnknownRows[] = {{9999, &FakeRequestA, &FakeResponseA}};
EAS_REGISTER_OPERATIONS(kStaticUnknownRows);
constexpr int kStaticUnknownRowCount = 1;

// Unknown rows that the test bodies register at run time.
int g_runtimeUnknownRows = 0;

std::string NameOf(uint32_t id) {
  char out[32];
  std::memset(out, 'x', sizeof out);
  FindOperationName(id, out);
  return std::string(out);
}

TEST(OperationTable, HoldsEveryOperationOnceInThreeBands) {
  ASSERT_EQ(OperationTableSize(), 493);
  const OperationEntry* rows = OperationTableEntries();
  EXPECT_EQ(rows[0].id, 0u);
  EXPECT_STREQ(rows[0].name, "invalidOperation");

  int low = 0, middle = 0, high = 0;
  std::set<uint64_t> ids;
  std::set<std::string> names;
  size_t longest = 0;
  uint64_t longestId = 0;
  for (int i = 0; i < OperationTableSize(); ++i) {
    const uint64_t id = rows[i].id;
    if (id <= 376) ++low;
    else if (id >= 1000 && id <= 1035) ++middle;
    else if (id >= 2000 && id <= 2263) ++high;
    else ADD_FAILURE() << "id outside the bands: " << id;
    ids.insert(id);
    ASSERT_NE(rows[i].name, nullptr);
    names.insert(rows[i].name);
    const size_t length = std::strlen(rows[i].name);
    if (length > longest) {
      longest = length;
      longestId = id;
    }
  }
  EXPECT_EQ(low, 218);
  EXPECT_EQ(middle, 36);
  EXPECT_EQ(high, 239);
  EXPECT_EQ(ids.size(), 493u);
  EXPECT_EQ(names.size(), 493u);
  EXPECT_EQ(longest, 31u);
  EXPECT_EQ(longestId, 2078u);
  EXPECT_STREQ(FindOperationById(2078)->name, "CU_QueryInterrogationPersonInfo");
}

TEST(OperationTable, EveryRowIsFoundByIdAndByName) {
  const OperationEntry* rows = OperationTableEntries();
  for (int i = 1; i < OperationTableSize(); ++i) {
    const uint32_t id = static_cast<uint32_t>(rows[i].id);
    EXPECT_EQ(FindOperationById(id), &rows[i]) << id;
    EXPECT_EQ(FindOperationByName(rows[i].name), &rows[i]) << rows[i].name;
    EXPECT_EQ(NameOf(id), rows[i].name);
  }
}

TEST(OperationTable, NameOfUnknownIdIsInvalidOperation) {
  const struct {
    uint32_t id;
    const char* name;
  } cases[] = {
      {0, "invalidOperation"},     // entry 0 is never matched
      {5000, "invalidOperation"},
      {6, "invalidOperation"},     // gap in the first band
      {2134, "invalidOperation"},  // gap in the third band
      {0xFFFFFFFFu, "invalidOperation"},
      {41, "cuLogin"},
      {1, "loginSvr"},
      {2263, "webJsonProto"},
      {2078, "CU_QueryInterrogationPersonInfo"},  // 31 characters fit whole
  };
  for (const auto& c : cases) EXPECT_EQ(NameOf(c.id), c.name) << c.id;
  FindOperationName(41, nullptr);  // no crash, nothing written
}

TEST(OperationTable, NameAndIdLookupsFindNothingOutsideRowsOneOn) {
  const char* const misses[] = {"invalidOperation", "culogin", "CULOGIN", "cuLogi",
                                "cuLoginX", " cuLogin", "", nullptr};
  for (const char* name : misses) {
    EXPECT_EQ(FindOperationByName(name), nullptr) << (name ? name : "(null)");
  }
  EXPECT_EQ(FindOperationById(0), nullptr);
  EXPECT_EQ(FindOperationById(5000), nullptr);
  ASSERT_NE(FindOperationByName("cuLogin"), nullptr);
  EXPECT_EQ(FindOperationByName("cuLogin")->id, 41u);
  ASSERT_NE(FindOperationByName("CU_QueryInterrogationPersonInfo"), nullptr);
  EXPECT_EQ(FindOperationByName("CU_QueryInterrogationPersonInfo")->id, 2078u);
}

TEST(OperationTable, RowsWithSpecialCreatorsAreThere) {
  const struct {
    uint32_t id;
    const char* name;
  } rows[] = {
      {78, "cuPrePoint"},
      {79, "prePoint"},
      {89, "cuStopMatrix"},
      {95, "cuCloseMatrix"},
      {149, "cuIVSAlarm"},
      {352, "cuIVSAlarmWithPic"},
      {47, "cuFunMessage"},
      {1027, "cuDeviceModifyMessage"},
      {1028, "cuOrgMessage"},
      {1030, "cuGetOrgByID"},
      {1031, "cuGetManuFacByID"},
      {356, "getTVWallConfigInfo"},
      {357, "getTVWallConfigInfoVMS"},
      {114, "cuRecQueryByAlarm"},
      {359, "queryRecordByAlarmInfo"},
      {74, "cuQueryPoint"},
      {371, "queryFTPConfig"},
      {157, "cuGetRecordStatus"},
      {2045, "cuGetRecordStatusPlus"},
      {2046, "funGetRecordStatusPlus"},
      {2112, "FiveUnionListIn"},
      {2124, "VQDSDiagReport"},
      {2193, "KGM_CU_TRAFFICMSG"},
      {134, "cuSetAlarmHost"},
      {2210, "cuSetElectricNet"},
      {2215, "generalJsonTransport"},
      {2228, "generalJsonWithBinary"},
      {164, "cuSetDoorAuth"},
      {166, "cuDelDoorAuth"},
      {2004, "queryInterrogationCase"},
      {2078, "CU_QueryInterrogationPersonInfo"},
      {2080, "CU_DownLoadNote"},
      {2083, "CU_GetSingleCaseInfo"},
      {2084, "CU_InterrogationSeq"},
      {2085, "CU_LoginInterrogation"},
      {2087, "CU_GetInterrogateLabelInfo"},
      {2088, "CU_GetTemplateList"},
      {2102, "DownLoadLogoPic"},
      {2237, "QueryInterrogationEx"},
  };
  for (const auto& row : rows) {
    const OperationEntry* entry = FindOperationById(row.id);
    ASSERT_NE(entry, nullptr) << row.id;
    EXPECT_STREQ(entry->name, row.name) << row.id;
  }
}

TEST(OperationTable, TenRequestsUseGet) {
  const uint32_t getIds[] = {2004, 2078, 2080, 2083, 2084, 2085, 2087, 2088, 2102, 2237};
  for (uint32_t id : getIds) EXPECT_TRUE(OperationIsGetRequest(id)) << id;
  int count = 0;
  const OperationEntry* rows = OperationTableEntries();
  for (int i = 0; i < OperationTableSize(); ++i) {
    if (OperationIsGetRequest(static_cast<uint32_t>(rows[i].id))) ++count;
  }
  EXPECT_EQ(count, 10);
  EXPECT_FALSE(OperationIsGetRequest(0));
  EXPECT_FALSE(OperationIsGetRequest(2086));  // CU_NoteTemplate is POST
  EXPECT_FALSE(OperationIsGetRequest(5000));
}

// Registration writes into the process-wide table; the fixture puts the
// rows it touches back as they were, so the other tests of this program
// see the creators that the message families registered.
class OperationRegistration : public ::testing::Test {
 protected:
  void Save(uint32_t id) {
    const OperationEntry* rows = OperationTableEntries();
    for (int i = 0; i < OperationTableSize(); ++i) {
      if (rows[i].id == id) saved_.push_back(rows[i]);
    }
  }
  void TearDown() override {
    OperationEntry* rows = const_cast<OperationEntry*>(OperationTableEntries());
    for (const OperationEntry& old : saved_) {
      for (int i = 0; i < OperationTableSize(); ++i) {
        if (rows[i].id == old.id) rows[i] = old;
      }
    }
  }
  std::vector<OperationEntry> saved_;
};

TEST_F(OperationRegistration, SetsCreatorsAndKeepsTheSideGivenAsNull) {
  Save(2263);
  const OperationCreators first[] = {{2263, &FakeRequestA, &FakeResponseA}};
  EXPECT_TRUE(RegisterOperationCreators(first, 1));
  const OperationEntry* entry = FindOperationById(2263);
  EXPECT_EQ(entry->requestCreator, &FakeRequestA);
  EXPECT_EQ(entry->responseCreator, &FakeResponseA);

  const OperationCreators onlyResponse[] = {{2263, nullptr, &FakeResponseB}};
  EXPECT_TRUE(RegisterOperationCreators(onlyResponse, 1));
  EXPECT_EQ(entry->requestCreator, &FakeRequestA);
  EXPECT_EQ(entry->responseCreator, &FakeResponseB);

  const OperationCreators onlyRequest[] = {{2263, &FakeRequestB, nullptr}};
  EXPECT_TRUE(RegisterOperationCreators(onlyRequest, 1));
  EXPECT_EQ(entry->requestCreator, &FakeRequestB);
  EXPECT_EQ(entry->responseCreator, &FakeResponseB);
  // Registration never calls a creator.
  for (int calls : g_fakeCalls) EXPECT_EQ(calls, 0);
}

TEST_F(OperationRegistration, EntryZeroCanBeRegistered) {
  Save(0);
  const OperationCreators rows[] = {{0, &FakeRequestA, &FakeResponseA}};
  EXPECT_TRUE(RegisterOperationCreators(rows, 1));
  EXPECT_EQ(OperationTableEntries()[0].requestCreator, &FakeRequestA);
  EXPECT_EQ(OperationTableEntries()[0].responseCreator, &FakeResponseA);
  EXPECT_EQ(FindOperationByName("invalidOperation"), nullptr);  // still never matched
}

TEST_F(OperationRegistration, UnknownIdFailsButKnownRowsAreStored) {
  Save(2262);
  const int failuresBefore = OperationRegistrationFailures();
  const OperationCreators rows[] = {
      {5000, &FakeRequestA, &FakeResponseA},
      {2262, &FakeRequestB, &FakeResponseB},
  };
  g_runtimeUnknownRows += 1;
  EXPECT_FALSE(RegisterOperationCreators(rows, 2));
  EXPECT_EQ(OperationRegistrationFailures(), failuresBefore + 1);
  EXPECT_EQ(FindOperationById(5000), nullptr);
  EXPECT_EQ(FindOperationById(2262)->requestCreator, &FakeRequestB);
  EXPECT_EQ(FindOperationById(2262)->responseCreator, &FakeResponseB);

  EXPECT_TRUE(RegisterOperationCreators(nullptr, 0));
  EXPECT_TRUE(RegisterOperationCreators(rows, 0));
}

// Every registrar linked into this program (the message families' and the
// one above) has run before main; the only refused row is the deliberate one.
TEST(OperationRegistrationAtStartup, StaticRegistrarsRanAndNamedOnlyKnownRows) {
  EXPECT_EQ(OperationRegistrationFailures(), kStaticUnknownRowCount + g_runtimeUnknownRows);
}

}  // namespace
