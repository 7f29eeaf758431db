// "funNotifyPtsList" (operation 251): PCS pushes the list of PTS servers
// as the form body "size=<n>&xml=<PTSLIST document>"; the library answers
// with result 0 and splits the body itself (ParseBody).
#ifndef SDK_NOTIFYPTSLISTMESSAGES_H
#define SDK_NOTIFYPTSLISTMESSAGES_H

#include <cstdint>

#include "messaging/KGMMessage.h"

constexpr uint32_t kOperationNotifyPtsList = 251;

class KGMNotifyPtsListRequest : public KGMMessageRequest {
 public:
  ~KGMNotifyPtsListRequest() override;

  // URL, content type 5 and the body as the sender left it.
  int Encode() override;
  // Frames the message and keeps the body text (-1 when short).
  int Decode(const char* text, uint32_t length) override;

  // Splits `length` bytes of `body` (a text that may end earlier at a NUL)
  // into its "size" and "xml" values; the xml buffer is replaced. 0, or -1
  // for a null body. A body of length 0 gives size 0 and an empty text.
  int ParseBody(const char* body, uint32_t length);

  uint32_t size = 0;
  char* xml = nullptr;  // owned; null until ParseBody
};

class KGMNotifyPtsListResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t result = 0;
};

KGMMessage* CreateNotifyPtsListRequest();
KGMMessage* CreateNotifyPtsListResponse();

#endif  // SDK_NOTIFYPTSLISTMESSAGES_H
