// The PTS side's notices and settings: work notice ("funPtsWorkNotify",
// 206), registration completion ("funRegDevComplete", 216), domain-file
// save ("funSaveDomainFile", 217, body from the sender), RTP relay between
// PTS servers ("funPtsRtpToPts", 211), way configuration ("funConfigWay",
// 213) and the police survey notice ("NotifyPoliceSurvery", 2122).
#ifndef MESSAGES_VEHICLE_PTSNOTICEMESSAGES_H
#define MESSAGES_VEHICLE_PTSNOTICEMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// Shape of the form requests below: Encode and Decode by the class's pair table.
#define EAS_PTS_FORM_SLOTS                                              \
  int Encode() override { return FormEncode(*this, kSpec); }            \
  int Decode(const char* text, uint32_t length) override {              \
    return FormDecode(*this, kSpec, text, length);                      \
  }                                                                     \
  static const CodecField kFields[];                                    \
  static const FormSpec kSpec

class KGMFUNPtsWorkNotifyRequest : public KGMMessageRequest {
 public:
  EAS_PTS_FORM_SLOTS;
  uint32_t workNotify = 0;
};

class KGMFUNRegDevCompleteRequest : public KGMMessageRequest {
 public:
  EAS_PTS_FORM_SLOTS;
  uint32_t complete = 0;
};

// The sender places the whole body; no codec reads the fields.
class KGMSaveDomainFileRequest : public PlacedBodyRequest {
 public:
  uint32_t numberA = 0;
  uint32_t numberB = 0;
  uint32_t numberC = 0;
  uint32_t numberD = 0;
  char textA[256] = {};
  char textB[256] = {};
  DataBlock ownedBuffers;
};

class CPtsRtpToPtsReq : public KGMMessageRequest {
 public:
  EAS_PTS_FORM_SLOTS;
  char cameraid[64] = {};
  char ip[64] = {};
  uint32_t port = 0;
  char alias[64] = {};
};

class CPtsRtpToPtsRes : public XmlMessage<CPtsRtpToPtsRes> {
 public:
  uint32_t result = 0;
  char cameraid[64] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGM_FUN_WayRequest : public KGMMessageRequest {
 public:
  EAS_PTS_FORM_SLOTS;
  char id[64] = {};
  uint32_t channelno = 0;
  char way[4096] = {};
};

// Goes out with an empty body; no codec reads the fields.
class KGM_NotifyPoliceSurveryRequest
    : public SharedBodyMessage<KGMMessageRequest, &EncodeEmptyBody, &DecodeCheckLength> {
 public:
  uint32_t numberA = 0;
  DataBlock ownedBuffers;
};

class KGM_NotifyPoliceSurveryResponse : public FrameOnlyResponse {};

// The answers without data: <body><useless/></body>.
class KGMFUNPtsNoticeAnswer : public UselessResponse {};
class KGMFUNPtsWorkNotifyResponse : public KGMFUNPtsNoticeAnswer {};
class KGMFUNRegDevCompleteResponse : public KGMFUNPtsNoticeAnswer {};
class KGMSaveDomainFileResponse : public KGMFUNPtsNoticeAnswer {};
class KGM_FUN_WayResponse : public KGMFUNPtsNoticeAnswer {};

#undef EAS_PTS_FORM_SLOTS

#endif  // MESSAGES_VEHICLE_PTSNOTICEMESSAGES_H
