/*
 * Covers the lifetime and numbering of PDUs that carry a message. A PDU comes from PduPool,
 * AttachMessage ties a message to it, and from then on references to the PDU are counted on that
 * message. Its last release frees the message and returns the PDU to the pool. Attaching also
 * numbers requests, so the order of attaching and creating the answer matters.
 */
#include "sdk/CEasPdu.h"

#include <gtest/gtest.h>

#include "sdk/HeartBeatMessages.h"
#include "sdk/NotifyPtsListMessages.h"
#include "sdk/SequenceCounter.h"

namespace {

TEST(CEasPdu, ReferencesOfThePduAreReferencesOfItsMessage) {
  // Messages from elsewhere may be alive, so counts are compared with this starting value, not
  // with 0.
  int32_t live = LiveMessageCount();
  CEasPdu* pdu = NewPdu();
  KGMMessage* message = CreateHeartBeatRequest();
  ASSERT_EQ(0, AttachMessage(pdu, message));
  pdu->AddRef();
  EXPECT_EQ(1u, message->RefCount());
  pdu->AddRef();
  EXPECT_EQ(2u, message->RefCount());
  pdu->Release();
  pdu->Release();  // the last one: the message dies, the PDU goes back
  EXPECT_EQ(live, LiveMessageCount());
  EXPECT_EQ(nullptr, pdu->message);
  EXPECT_GE(PduPool::Get()->FreeCount(), 1u);
}

TEST(CEasPdu, AttachNumbersRequestsAndKeepsResponseNumbers) {
  CEasPdu* pdu = NewPdu();
  KGMMessage* request = CreateHeartBeatRequest();
  // The number the request arrived with; attaching moves it to savedSequence and puts a fresh one
  // in its place.
  request->sequence = 77;
  uint32_t before = SequenceCounter::Current();
  ASSERT_EQ(0, AttachMessage(pdu, request));
  EXPECT_EQ(before + 1, pdu->sequence);
  EXPECT_EQ(before + 1, request->sequence);
  EXPECT_EQ(77u, pdu->savedSequence);
  // A second attach is refused but still hands out a number.
  KGMMessage* other = CreateHeartBeatRequest();
  // The new number goes to the message already attached. The refused one still belongs to the
  // caller, who must release it.
  EXPECT_EQ(-1, AttachMessage(pdu, other));
  EXPECT_EQ(before + 2, request->sequence);
  other->Release();

  KGMMessage* response = CreateNotifyPtsListResponse();
  response->sequence = 9;
  CEasPdu* answer = NewPdu();
  AttachMessage(answer, response);
  EXPECT_EQ(9u, answer->sequence);
  EXPECT_EQ(before + 2, SequenceCounter::Current());
  answer->Release();
  pdu->Release();
}

TEST(CEasPdu, ResponsePduCarriesTheArrivalSequenceAndKind) {
  CEasPdu* pdu = NewPdu();
  KGMMessage* request = CreateNotifyPtsListRequest();
  request->sequence = 1001;  // as it arrived
  request->unit = 12;
  AttachMessage(pdu, request);
  pdu->kind = PduKind::kNotifyPtsList;
  pdu->AddRef();
  CEasPdu* answer = CreateResponsePdu(pdu);
  ASSERT_NE(nullptr, answer);
  EXPECT_EQ(kPduTypeResponse, answer->type);
  EXPECT_EQ(PduKind::kNotifyPtsList, answer->kind);
  EXPECT_EQ(1001u, answer->message->sequence);
  EXPECT_EQ(12u, answer->message->unit);
  EXPECT_EQ(kMessageKindResponse, answer->message->GetKind());
  // Only requests are answered; a response PDU gives null.
  EXPECT_EQ(nullptr, CreateResponsePdu(answer));
  answer->AddRef();
  answer->Release();
  pdu->Release();
}

TEST(CEasPdu, DestroyingThePoolReleasesWhatItsPdusStillCarry) {
  int32_t live = LiveMessageCount();
  CEasPdu* pdu = NewPdu();
  AttachMessage(pdu, CreateHeartBeatRequest());
  pdu->AddRef();  // as a queued item would hold it
  PduPool::Destroy();
  EXPECT_EQ(live, LiveMessageCount());
}

}  // namespace
