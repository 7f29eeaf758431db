// Video-diagnosis, people-count and door-camera queries of a client unit:
// "cuQueryDiagInfo", "cuRealVideoDiagAlarm", the people-count session
// ("cuStartQPersonCount", "cuQPersonCount", "cuStopQPersonCount"),
// "cuQueryRersons" and "cuQueryDoorCamera".
//
// Three classes keep their data only in memory (an owned byte array and
// queues of records that the library's user fills) and travel with the
// framework's default bodies.
#ifndef MESSAGES_CU_PERSONCOUNTDIAGNOSISMESSAGES_H
#define MESSAGES_CU_PERSONCOUNTDIAGNOSISMESSAGES_H

#include <cstdint>
#include <deque>
#include <memory>

#include "messaging/MessageShapes.h"

// An owned byte array and its length, released with the message.
struct OwnedBytes {
  std::unique_ptr<uint8_t[]> data;
  uint32_t length = 0;
};

// "cuQueryDiagInfo" (327).
class KGMCUQueryDiagnosisInfoRequest : public FormRequest<KGMCUQueryDiagnosisInfoRequest> {
 public:
  char id[32] = {};
  uint32_t count = 0;
  uint32_t beginNum = 0;
  char diagType[260] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct DiagnosisItem {
  char name[64] = {};
  uint32_t value = 0;
};

struct DiagnosisInfoRecord {
  char cameraId[64] = {};
  uint32_t time = 0;
  std::deque<DiagnosisItem> items;
};

class KGMCUQueryDiagnosisInfoResponse : public FrameOnlyResponse {
 public:
  OwnedBytes raw;
  std::deque<DiagnosisInfoRecord> records;
};

struct VideoDiagnosisResult {
  uint32_t type = 0;
  uint32_t value = 0;
};

// "cuRealVideoDiagAlarm" (332): the alarm lives in memory only.
class KGMCURealVideoDiagnosisAlarmRequest : public FrameOnlyRequest {
 public:
  OwnedBytes raw;
  char cameraId[32] = {};
  uint32_t alarmTime = 0;
  uint32_t alarmType = 0;
  char text1[260] = {};
  char text2[260] = {};
  char text3[260] = {};
  char text4[260] = {};
  uint32_t value1 = 0;
  uint32_t value2 = 0;
  uint32_t value3 = 0;
  uint32_t value4 = 0;
  std::deque<VideoDiagnosisResult> results;
};

class KGMCURealVideoDiagnosisAlarmResponse : public UselessResponse {};

// "cuStartQPersonCount" (329).
class KGMCUStartQueryPersonCountRequest : public FormRequest<KGMCUStartQueryPersonCountRequest> {
 public:
  char id[64] = {};
  uint32_t channelno = 0;
  uint32_t startTime = 0;
  uint32_t endtime = 0;
  uint32_t granularity = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUStartQueryPersonCountResponse : public XmlMessage<KGMCUStartQueryPersonCountResponse> {
 public:
  uint32_t count = 0;
  uint32_t querySession = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

// "cuQPersonCount" (330).
class KGMCUQueryPersonCountRequest : public FormRequest<KGMCUQueryPersonCountRequest> {
 public:
  char id[64] = {};
  uint32_t querySession = 0;
  uint32_t beginNum = 0;
  uint32_t count = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct PersonCountRecord {
  uint32_t time = 0;
  uint32_t inCount = 0;
  uint32_t outCount = 0;
};

class KGMCUQueryPersonCountResponse : public FrameOnlyResponse {
 public:
  OwnedBytes raw;
  std::deque<PersonCountRecord> records;
};

// "cuStopQPersonCount" (331).
class KGMCUStopQueryPersonCountRequest : public FormRequest<KGMCUStopQueryPersonCountRequest> {
 public:
  char id[64] = {};
  uint32_t querySession = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUStopQueryPersonCountResponse : public UselessResponse {};

// "cuQueryRersons" (155): due and current number of persons of a channel.
class KGMCUQueryPersonsRequest : public FormRequest<KGMCUQueryPersonsRequest> {
 public:
  char devid[64] = {};
  uint32_t channelno = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryPersonsResponse : public XmlMessage<KGMCUQueryPersonsResponse> {
 public:
  char devid[64] = {};
  uint32_t channelno = 0;
  uint32_t duenum = 0;
  uint32_t currentnum = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

// "cuQueryDoorCamera" (160).
class KGMCUQueryDoorCameraRequest : public FormRequest<KGMCUQueryDoorCameraRequest> {
 public:
  char cameraid[64] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUQueryDoorCameraResponse : public XmlMessage<KGMCUQueryDoorCameraResponse> {
 public:
  char cameraid[64] = {};

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_CU_PERSONCOUNTDIAGNOSISMESSAGES_H
