// An alarm raised at a client ("CU_ClientAlarm", 2106), a directory asked
// for by its coding ("CU_CMSDirSearch", 2105), a login carrying the
// client's version ("LoginWithVersion", 2107) and scan-beam band queries
// and change notices ("GetScanBeamBandInfo", 2109; "NotifyScanBeamChange",
// 2110). Every body is form text through a UrlHelper; a text holding "&"
// or "=" is refused at Encode, since the receiver would split it.
#ifndef MESSAGES_MANAGEMENT_CLIENTALARMMESSAGES_H
#define MESSAGES_MANAGEMENT_CLIENTALARMMESSAGES_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMCU_CMSDirSearchRequest : public FormRequest<KGMCU_CMSDirSearchRequest> {
 public:
  char szCoding[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCU_CMSDirSearchResponse : public CompleteFrameResponse {};

// The texts travel first; `channel`, declared first, is the fifth pair.
class KGMClientAlarmRequest : public FormRequest<KGMClientAlarmRequest> {
 public:
  uint32_t channel = 0;
  char deviceId[64] = {};
  uint32_t type = 0;
  uint32_t status = 0;
  uint32_t alarmTime = 0;
  uint32_t clientID = 0;
  char messageData[4096] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMClientAlarmResponse : public CompleteFrameResponse {};

class KGMLoginWithVersionRequest : public FormRequest<KGMLoginWithVersionRequest> {
 public:
  uint32_t m_expires = 0;
  uint32_t m_param = 0;
  char clientVersion[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMLoginWithVersionResponse : public FormResponse<KGMLoginWithVersionResponse> {
 public:
  char respVersion[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Both scan-beam requests write their one text "beamId", whatever its
// width.
class KGMGetScanBeamBandInfoRequest : public FormRequest<KGMGetScanBeamBandInfoRequest> {
 public:
  char beamId[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Held for the sender's and receiver's own use; no codec touches them.
class KGMGetScanBeamBandInfoResponse : public FrameOnlyResponse {
 public:
  char textA[64] = {};
  uint32_t numberA = 0;
  DataBlock ownedBuffers;
};

class KGMNotifyScanBeamChangeRequest : public FormRequest<KGMNotifyScanBeamChangeRequest> {
 public:
  char beamId[3072] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMNotifyScanBeamChangeResponse : public CompleteFrameResponse {};

#endif  // MESSAGES_MANAGEMENT_CLIENTALARMMESSAGES_H
