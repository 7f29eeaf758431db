// "cuGetRecordStatusPlus" and "funGetRecordStatusPlus": the sender puts its
// XML request body into the message; the answer carries the day text.
#ifndef MESSAGES_MANAGEMENT_RECORDSTATUSMESSAGES_H
#define MESSAGES_MANAGEMENT_RECORDSTATUSMESSAGES_H

#include <cstdint>
#include <list>
#include <string>

#include "messaging/KGMMessage.h"

// Members for the sender's and receiver's own use; no codec reads them.
class RecordStatusPlusRequest : public KGMMessageRequest {
 public:
  RecordStatusPlusRequest() = default;
  RecordStatusPlusRequest(const RecordStatusPlusRequest&) = delete;
  RecordStatusPlusRequest& operator=(const RecordStatusPlusRequest&) = delete;
  ~RecordStatusPlusRequest() override { delete[] payload; }

  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint8_t block[14] = {};
  std::list<std::string> texts;
  uint8_t* payload = nullptr;  // owned (array delete)
  uint32_t payloadLength = 0;
};

class KGMCUGetRecordStatusPlusRequest : public RecordStatusPlusRequest {};
class KGMFunGetRecordStatusPlusRequest : public RecordStatusPlusRequest {};

// <body><day>day</day></body>
class RecordStatusPlusResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char day[128] = {};
};

class KGMCUGetRecordStatusPlusResponse : public RecordStatusPlusResponse {};
class KGMFunGetRecordStatusPlusResponse : public RecordStatusPlusResponse {};

#endif  // MESSAGES_MANAGEMENT_RECORDSTATUSMESSAGES_H
