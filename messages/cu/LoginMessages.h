// "cuLogin" (41) and "cuHeartbeat" (43): a client unit's entry into the
// platform and the keep-alive of its session.
//
// The login is digest-style: the classes only carry the values (user
// name, password, realm, nonce, digest response, session key); computing
// the digest is the caller's business. Neither class ever writes one of
// those secrets into a log line.
#ifndef MESSAGES_CU_LOGINMESSAGES_H
#define MESSAGES_CU_LOGINMESSAGES_H

#include <cstdint>
#include <string>

#include "messaging/MessageShapes.h"

// Form body built and read through UrlHelper; all eleven keys always sent.
class KGMCULoginRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char username[64] = {};
  uint32_t id = 0;
  char password[64] = {};
  int32_t _role = 0;
  std::string _macAddr;
  int32_t auth = 0;
  std::string response;  // the digest
  std::string realm = "qrn";
  std::string nonce;
  int32_t loginType = 0;
  std::string cuVersion;
};

// XML body built and read through XmlHelper. Every element is optional on
// reading and numbers are read as signed 32-bit decimals, so the unsigned
// fields read back at most 2147483647.
class KGMCULoginResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t id = 0;
  char sessionkey[16] = {};
  int32_t time = 0;
  char addr[64] = {};
  uint32_t expires = 0;
  char alias[64] = {};
  char version[64] = {};
  int32_t level = 0;
  char userrealname[64] = {};
  char _coding[128] = {};
  char _codeName[256] = {};
  char _clientVersion[64] = {};
  char _platFormVersion[64] = {};
  int32_t _customerType = 0;
  std::string realm;
  std::string nonce;
  int32_t hideRecord = 0;
  int32_t taskRight = 0;
  int32_t whiteList = 0;
  int32_t previewRight = 0;
  char salesManId[32] = {};
  int32_t isLeader = -1;  // a received answer without the element reads 0
  char callNumber[64] = {};
  int32_t singleSupervise = 0;
  int32_t UnifiedConfig = 0;
  uint32_t curServerTime = 0;
  int32_t needAlarmType = 0;
};

class KGMCUHeartBeatRequest : public FormRequest<KGMCUHeartBeatRequest> {
 public:
  uint32_t id = 0;
  uint32_t expires = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// "unit", "time" and "expires", all required.
class KGMCUHeartBeatResponse : public XmlMessage<KGMCUHeartBeatResponse> {
 public:
  // `unit` names the answering unit; it hides the base's unit index.
  uint32_t unit = 0;
  uint32_t time = 0;
  uint32_t expires = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_CU_LOGINMESSAGES_H
