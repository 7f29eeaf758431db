// "funAddItcDevice" (204) describes one ITC checkpoint device with eleven
// per-channel lists of 64 entries; "fundelItcDevice" (205) deletes one by
// its numeric id.
#ifndef MESSAGES_VEHICLE_ITCDEVICEMESSAGES_H
#define MESSAGES_VEHICLE_ITCDEVICEMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

constexpr int kItcChannelCount = 64;

class KGMAddITCDeviceRequset : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char id[64] = {};
  char name[256] = {};
  char username[64] = {};
  char userpsw[64] = {};
  char ip[64] = {};
  char chnlname[kItcChannelCount][256] = {};
  char channelno[kItcChannelCount][64] = {};
  uint32_t bPause[kItcChannelCount] = {};
  char direct[kItcChannelCount][32] = {};
  char laneNo[kItcChannelCount][32] = {};
  char bigmax[kItcChannelCount][64] = {};
  char bigmin[kItcChannelCount][64] = {};
  char smallmax[kItcChannelCount][64] = {};
  char smallmin[kItcChannelCount][64] = {};
  uint32_t port = 0;
  uint32_t provider = 0;
  uint32_t model = 0;
  uint32_t devtype = 0;
  uint32_t channelnum = 0;
  uint32_t maxSpeed = 0;
  uint32_t minSpeed = 0;
  uint32_t bigmaxSpeed = 0;
  uint32_t bigminSpeed = 0;
  char flag1[kItcChannelCount][32] = {};
  char flag2[kItcChannelCount][32] = {};
};

class KGMAddITCDeviceResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t session = 0;
};

class KGMDeleteItcDeviceRequest : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  uint32_t id = 0;
};

class KGMDeleteItcDeviceResponse : public UselessResponse {};

#endif  // MESSAGES_VEHICLE_ITCDEVICEMESSAGES_H
