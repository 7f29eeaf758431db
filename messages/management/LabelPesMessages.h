// Labels of a form code ("GetLabelByFormCode", 2127, answered with a small
// "LabelInfo" document), the picture-in-picture state ("BorvikPicInPic",
// 2140) and a channel id by device ("PESGetChnlId", 2142).
#ifndef MESSAGES_MANAGEMENT_LABELPESMESSAGES_H
#define MESSAGES_MANAGEMENT_LABELPESMESSAGES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "messaging/DataBlock.h"
#include "messaging/MessageShapes.h"

class KGMGetLabelByFormCodeRequest : public FormRequest<KGMGetLabelByFormCodeRequest> {
 public:
  char formCode[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The labels travel as <LabelInfo><Unit label="..."/>...</LabelInfo>
// (pugixml, tab indent, content type 5). Decoding appends to `labels`.
class KGMGetLabelByFormCodeResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
  std::vector<std::string> labels;
};

// The caller places URL and body.
class KGMBorvikPicInPicRequest : public FrameOnlyRequest {
 public:
  uint32_t number = 0;
  char text[64] = {};
  uint32_t numbers[32] = {};
  DataBlock ownedBuffers;
};

class KGMBorvikPicInPicResponse : public FormResponse<KGMBorvikPicInPicResponse> {
 public:
  int32_t state = -1;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMPESGetChnlIdRequest : public FormRequest<KGMPESGetChnlIdRequest> {
 public:
  std::string _devId;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMPESGetChnlIdResponse
    : public SharedBodyMessage<KGMMessageResponse, &EncodeXmlBody, &DecodeCheckLengthStrict> {
 public:
  std::string firstText;
  std::string secondText;
  std::map<std::string, std::string> textMap;
};

#endif  // MESSAGES_MANAGEMENT_LABELPESMESSAGES_H
