// The written record of an interrogation: common sentences
// ("CU_CommonSentence", 2079, a body the sender writes whole), a case's
// note downloaded ("CU_DownLoadNote", 2080, GET), a general message
// answered in XML ("CU_GeneralMessage", 2081), note templates
// ("CU_NoteTemplate", 2086) and their list ("CU_GetTemplateList", 2088,
// GET) and label information ("CU_GetInterrogateLabelInfo", 2087, GET).
#ifndef MESSAGES_MANAGEMENT_NOTELABELTEMPLATEMESSAGES_H
#define MESSAGES_MANAGEMENT_NOTELABELTEMPLATEMESSAGES_H

#include <cstdint>
#include <vector>

#include "messages/management/InterrogationRoomMessages.h"
#include "messaging/DataBlock.h"
#include "messaging/KGMLargeMessage.h"
#include "messaging/MessageShapes.h"

// The sender places URL and body; the members are the sender's own.
class KGMCUCommonSentenceRequest : public FrameOnlyRequest {
 public:
  DataBlock ownedBuffers;
  char text[32] = {};
  uint32_t number = 0;
};

class KGMCUCommonSentenceResponse : public CompleteFrameResponse {
 public:
  DataBlock ownedBuffers;
  char text[32] = {};
  uint32_t number = 0;
};

class KGMCUDownLoadNoteRequest : public FormRequest<KGMCUDownLoadNoteRequest> {
 public:
  char m_caseID[128] = {};
  uint32_t m_trialSeq = 0;
  uint32_t m_dbOperator = 0;
  char m_CaseDepartment[32] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUDownLoadNoteResponse : public FrameOnlyResponse {};

// Its pairs follow the text the sender left in the body.
class KGMCUGeneralMessageRequest : public FormRequest<KGMCUGeneralMessageRequest> {
 public:
  uint32_t _iParam1 = 0;
  uint32_t _iParam2 = 0;
  char _strMsg1[64] = {};
  char _strMsg2[128] = {};
  uint32_t _subType = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// Every element optional; the sub-type is not part of the answer.
class KGMCUGeneralMessageResponse : public XmlMessage<KGMCUGeneralMessageResponse> {
 public:
  uint32_t _iParam1 = 0;
  uint32_t _iParam2 = 0;
  char _strMsg1[64] = {};
  char _strMsg2[128] = {};
  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

class KGMCUGetInterrogateLabelInfoRequest
    : public FormRequest<KGMCUGetInterrogateLabelInfoRequest> {
 public:
  uint32_t m_iParam1 = 0;
  uint32_t m_iParam2 = 0;
  char m_strMsg1[64] = {};
  char m_strMsg2[128] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetInterrogateLabelInfoResponse : public KGMLargeMessageResponse {};

// The sender places URL and body; the members are the sender's own.
class KGMCUNoteTemplateRequest : public FrameOnlyRequest {
 public:
  DataBlock ownedBuffers;
  uint32_t number1 = 0;
  char text1[256] = {};
  char text2[256] = {};
  uint32_t number2 = 0;
};

// A form answer behind the body's text; a short body under 8192 bytes is
// -2.
class KGMCUNoteTemplateResponse : public FormResponse<KGMCUNoteTemplateResponse> {
 public:
  char m_templateType[256] = {};
  char m_templateName[256] = {};
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

class KGMCUGetTemplateListRequest : public FormRequest<KGMCUGetTemplateListRequest> {
 public:
  uint32_t m_dbOperator = 0;
  static const CodecField kFields[];
  static const FormSpec kSpec;
};

struct NoteTemplateInfo {
  uint32_t id = 0;
  char templateType[256] = {};
  char templateName[256] = {};
};

// Items "NoteTemplateInfo" under "NoteTemplateList", written and read as
// the room list is (an empty list cannot be read back).
class KGMCUGetTemplateListResponse : public KGMLargeMessageResponse {
 public:
  int WriteItems(CXmlDoc& doc) override;
  int ReadItems(CXmlDoc& doc) override;

  std::vector<NoteTemplateInfo> NoteTemplateList;
};

#endif  // MESSAGES_MANAGEMENT_NOTELABELTEMPLATEMESSAGES_H
