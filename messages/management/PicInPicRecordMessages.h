// Picture-in-picture capabilities, setting and layout ("CU_GetPicInPicCap",
// 2150; "CU_GetPicInPic", 2151; "CU_SetPicInPic", 2148), deleting a
// recording on a disk ("cuDeleteRecord", 2152) and an electronic note
// template ("pElecNoteTemplate", 2156).
#ifndef MESSAGES_MANAGEMENT_PICINPICRECORDMESSAGES_H
#define MESSAGES_MANAGEMENT_PICINPICRECORDMESSAGES_H

#include <cstdint>
#include <deque>
#include <memory>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

// One window of a picture-in-picture layout, as its receiver reads it.
struct PicInPicItem {
  uint32_t channel = 0;
  uint32_t left = 0;
  uint32_t top = 0;
  uint32_t width = 0;
  uint32_t height = 0;
};

// The layout classes: a data buffer the caller fills, a block and items no
// codec reads.
class PicInPicLayoutFields {
 public:
  std::unique_ptr<uint8_t[]> dataBuffer;
  uint32_t dataLength = 0;
  uint8_t block[84] = {};
  std::deque<PicInPicItem> items;
};

class KGMCUSetPicInPicRequest : public CompleteFrameRequest, public PicInPicLayoutFields {};
class KGMCUSetPicInPicResponse : public UselessResponse {};

// Both queries name the device by an id text.
class PicInPicQueryRequest : public FormRequest<PicInPicQueryRequest> {
 public:
  char id[32] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetPicInPicCapRequest : public PicInPicQueryRequest {};
class KGMCUGetPicInPicCapResponse : public CompleteFrameResponse {
 public:
  std::unique_ptr<uint8_t[]> dataBuffer;
  uint32_t dataLength = 0;
  std::deque<PicInPicItem> items;
};

class KGMCUGetPicInPicRequest : public PicInPicQueryRequest {};
class KGMCUGetPicInPicResponse : public CompleteFrameResponse, public PicInPicLayoutFields {};

class KGMCuDelRecordRequest : public FormRequest<KGMCuDelRecordRequest> {
 public:
  uint32_t ssId = 0;
  char diskid[64] = {};
  uint32_t handle = 0;
  char name[64] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCuDelRecordResponse : public UselessResponse {};

class KGMCUPElecNoteTemplateRequest : public FrameOnlyRequest {
 public:
  DataBlock ownedBuffers;
  uint32_t templateId = 0;
  char templateName[256] = {};
  char templateText[256] = {};
  uint32_t templateFlags = 0;
};

class KGMCUPElecNoteTemplateResponse : public FrameOnlyResponse {};

#endif  // MESSAGES_MANAGEMENT_PICINPICRECORDMESSAGES_H
