// The rows of the burner, interrogation and diagnosis operations: start
// lines by method, and every class through Encode, the factory and
// CreateResponse without a message left behind.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "messages/MessageTestKit.h"
#include "messages/management/DiagnosisReportQueryMessages.h"
#include "messages/management/DiscBurnerMessages.h"
#include "messages/management/EncodePlanMessages.h"
#include "messages/management/FiveUnionMessages.h"
#include "messages/management/InterrogationRoomMessages.h"
#include "messages/management/JsonStreamMessages.h"
#include "messages/management/PersonRecordMessages.h"
#include "messages/management/VideoLockMessages.h"
#include "messages/management/VqdsMessages.h"
#include "messaging/KGMMessageFactory.h"

using namespace msgtest;

namespace {

// Holds a table of operations by number, name and request method, and drives each one through the
// shared message machinery. The first test compares the table with the operation lookup and with
// the encoded start line. The second sends a request and its answer out as text and back,
// comparing classes and ids on the way. The third fills messages that own buffers and containers
// and then lets them go. The last two record the count of live messages before creating any and
// expect the same count at the end.
struct Row {
  uint32_t id;
  const char* name;
  // True expects a GET start line and false a POST; 8 of the 50 rows are GET.
  bool get;
};

// Numbers have gaps and names do not follow one pattern, so both are spelled out. The name must
// match the lookup's spelling exactly, as FindOperationByName is called with it.
const Row kRows[] = {
    {2068, "CU_SetDevBurnerInfo", false},
    {2069, "CU_GetDevBurnerInfo", false},
    {2070, "CU_GetDevBurnerCDState", false},
    {2071, "CU_ControlDevBurner", false},
    {2072, "CU_ControlDevState", false},
    {2073, "CU_AddSign", false},
    {2074, "CU_GetEncodePlan", false},
    {2075, "CU_SetEncodePlan", false},
    {2076, "CU_GetDiskInfo", false},
    {2077, "CU_ControlDisk", false},
    {2078, "CU_QueryInterrogationPersonInfo", true},
    {2079, "CU_CommonSentence", false},
    {2080, "CU_DownLoadNote", true},
    {2081, "CU_GeneralMessage", false},
    {2082, "CU_GetInterrogationUserGroups", false},
    {2083, "CU_GetSingleCaseInfo", true},
    {2084, "CU_InterrogationSeq", true},
    {2085, "CU_LoginInterrogation", true},
    {2086, "CU_NoteTemplate", false},
    {2087, "CU_GetInterrogateLabelInfo", true},
    {2088, "CU_GetTemplateList", true},
    {2089, "CU_NotifyAll", false},
    {2090, "CU_SyncTime", false},
    {2095, "CU_VideoLock", false},
    {2096, "CU_VideoLockNotify", false},
    {2100, "AllDeviceStatus", false},
    {2105, "CU_CMSDirSearch", false},
    {2106, "CU_ClientAlarm", false},
    {2107, "LoginWithVersion", false},
    {2109, "GetScanBeamBandInfo", false},
    {2110, "NotifyScanBeamChange", false},
    {2111, "FiveUnionListAbandon", false},
    {2112, "FiveUnionListIn", false},
    {2113, "GetWasteLabel", false},
    {2114, "GetFiveUnionInfo", false},
    {2117, "FlowState", false},
    {2123, "VQDSTask", false},
    {2124, "VQDSDiagReport", false},
    {2125, "TransportJsonStream", false},
    {2126, "GetPowerControlerInfo", false},
    {2149, "CU_ChnAlarmTypeQuery", false},
    {2167, "cuGetVqdChnList", false},
    {2168, "cuGetDiagReportCount", false},
    {2169, "cuGetDiagReportData", false},
    {2170, "cuStopGetDiagReport", false},
    {2171, "cuGetChnDiagResultCount", false},
    {2172, "cuGetChnDiagResultData", false},
    {2173, "cuStopGetChnDiagResult", false},
    {2236, "saveInterrogationEx", false},
    {2237, "QueryInterrogationEx", true},
};

// On references typeid compares the dynamic types, so a derived class does not count as equal to
// its base.
bool SameClass(const KGMMessage& a, const KGMMessage& b) { return typeid(a) == typeid(b); }

// Call this after a successful Encode, which sets the length used here.
std::string Text(KGMMessage& m) {
  return std::string(m.Http().head, static_cast<size_t>(m.Http().encodedLength));
}

TEST(InterrogationDiagnosisRows, StartLinesByMethod) {
  // Pins the size of the table, so a row lost or added by accident fails; change the number
  // together with the rows.
  EXPECT_EQ(50u, std::size(kRows));
  for (const Row& row : kRows) {
    // Adds the operation name to any failure inside the loop, which would otherwise not say which
    // row it came from.
    SCOPED_TRACE(row.name);
    const OperationEntry* entry = FindOperationByName(row.name);
    ASSERT_NE(nullptr, entry);
    // Looking up by name and comparing the id ties the two together, so two rows with swapped
    // numbers would fail.
    EXPECT_EQ(row.id, static_cast<uint32_t>(entry->id));
    Owned<> request(NewFromRow(row.id, true));
    ASSERT_TRUE(request);
    EXPECT_EQ(row.id, request->operation);
    EXPECT_EQ(row.get ? METHOD_GET : METHOD_POST, request->Http().method);
    Encoded e = EncodeAndSplit(*request);
    ASSERT_EQ(0, e.result);
    // The comparison includes the space after the method, hence 4 characters for "GET " and 5 for
    // "POST ".
    EXPECT_EQ(row.get ? "GET " : "POST ", e.startLine.substr(0, row.get ? 4 : 5));
  }
}

// A request goes out and comes back through the factory as its own class;
// the response made for it is its row's class under its id, and goes out
// and comes back the same way. Nothing is left alive.
TEST(InterrogationDiagnosisRows, FactoryRoundTrips) {
  // Taken before the first message exists; comparing with a baseline and not with 0 keeps messages
  // held elsewhere out of the result.
  const int32_t baseline = LiveMessageCount();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // The owners are declared inside the loop, so a row's messages are released before the next
    // row starts and before the final count.
    Owned<> request(NewFromRow(row.id, true));
    // Serves as the reference for the answer's class, since it comes straight from the row and not
    // through CreateResponse.
    Owned<> fresh(NewFromRow(row.id, false));
    ASSERT_TRUE(request);
    ASSERT_TRUE(fresh);
    ASSERT_EQ(0, request->Encode());
    const std::string text = Text(*request);
    int consumed = 0;
    Owned<> back(ParseText(text, &consumed));
    ASSERT_TRUE(back) << text;
    // The parser must use up the whole text; a remainder would be taken for the start of the next
    // message.
    EXPECT_EQ(static_cast<int>(text.size()), consumed);
    EXPECT_TRUE(SameClass(*request, *back));
    EXPECT_EQ(row.id, back->operation);

    // The answer is made from the parsed request and not from the original, so its class and id
    // depend on what survived the trip through text.
    Owned<> answer(KGMMessageFactory::CreateResponse(back.get(), 200, "OK"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(SameClass(*fresh, *answer));
    EXPECT_EQ(row.id, answer->operation);
    ASSERT_EQ(0, answer->Encode());
    const std::string answerText = Text(*answer);
    Owned<> answerBack(ParseText(answerText));
    ASSERT_TRUE(answerBack) << answerText;
    // Compared with the row's own answer class, which shows that the text of an answer is enough
    // to find the right class again.
    EXPECT_TRUE(SameClass(*fresh, *answerBack));
  }
  EXPECT_EQ(baseline, LiveMessageCount());
}

// Buffers, lists, maps and documents the classes own are freed with them.
TEST(InterrogationDiagnosisRows, OwnersFreeWhatTheyHold) {
  const int32_t baseline = LiveMessageCount();
  {
    // Each message here owns something different: raw buffers, vectors, a map, a document or
    // buffers filled through setters. They share one scope so that they are all released together
    // at its end.
    Owned<KGMCUSetDevBurnerInfoRequest> burner(NewFromRow(2068, true));
    burner->payload.reset(new uint8_t[64]);
    burner->items.resize(20);
    Owned<KGMCUGetEncodePlanResponse> plan(NewFromRow(2074, false));
    plan->Encodes.assign(50, std::string(40, 'e'));
    Owned<KGMFiveUnionListInRequest> list(NewFromRow(2112, true));
    list->keyValueDocument->entries["k"] = std::string(100, 'v');
    list->extraValues["x"] = "y";
    Owned<KGMCULoginInterrogationResponse> rooms(NewFromRow(2085, false));
    rooms->InterrogationRoomList.resize(10);
    // The length is passed along with the bytes, here 3 for "abc" without its terminator.
    rooms->ownedBuffers.SetBody("abc", 3);
    Owned<KGMCUSaveAllInterrogationInfoRequestEx> save(NewFromRow(2236, true));
    save->ownedBuffers.SetText("t", 1);
    Owned<KGMFunVQDSDiagReport> report(NewFromRow(2124, true));
    report->entries.resize(3);
    report->entries[0].values[1] = 2;
    report->buffer.reset(new uint8_t[8]);
    Owned<KGMAllDeviceStatusRequest> status(NewFromRow(2100, true));
    status->flags["d"] = true;
    Owned<KGMCUGetVqdChnListResponse> channels(NewFromRow(2167, false));
    channels->channels.resize(4);
    Owned<KGMGetPowerControlerInfoResponse> power(NewFromRow(2126, false));
    power->ownedBuffers.SetBody("p", 1);
    // Nine owners are alive at this point. Checking inside the scope proves that the counter
    // moves, so the equal count afterwards means something; adding a message above changes the 9.
    EXPECT_EQ(baseline + 9, LiveMessageCount());
  }
  // Reached after the inner scope has closed and the owners have released their messages.
  EXPECT_EQ(baseline, LiveMessageCount());
}

}  // namespace
