#include "messages/cu/ListQueryMessages.h"

#include <tinyxml.h>

#include "QZ_API/QZ_Text.h"
#include "messaging/DecodeGuard.h"
#include "messaging/NumberText.h"
#include "messaging/XmlCodec.h"

const CodecField KGMCUGetFileRequest::kFields[] = {
    Field<&KGMCUGetFileRequest::id>("id"),
    Field<&KGMCUGetFileRequest::type>("type"),
    Field<&KGMCUGetFileRequest::compresstype>("compresstype"),
    Field<&KGMCUGetFileRequest::filename>("filename"),
    Field<&KGMCUGetFileRequest::_orgCode>("_orgCode", kFieldLast),
};
const FormSpec KGMCUGetFileRequest::kSpec =
    MakeFormSpec(KGMCUGetFileRequest::kFields, 384, 384, false);

int KGMCUGetUsergroupResponse::Encode() {
  TiXmlDocument document;
  auto* groups = new TiXmlElement("groups");
  XmlStartDocument(&document)->LinkEndChild(groups);
  const uint32_t n = count < kMaxGroups ? count : kMaxGroups;
  for (uint32_t i = 0; i < n; ++i) {
    char number[64];
    SafeSnprintf(number, sizeof(number), "%u", groupid[i]);
    XmlAddTextElement(groups, "groupid", number);
  }
  if (XmlPrintToBody(*this, document) < 0) return -1;
  return XmlFinish(*this);
}

int KGMCUGetUsergroupResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUGetUsergroupResponse::Decode", [&]() -> int {
    // A body still arriving leaves the list as it was; anything else starts
    // it afresh.
    const uint32_t before = count;
    count = 0;
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    int r = XmlDecodeBody(*this, text, length, XmlComplete::Lenient, &document, &root);
    if (r == kDecodeIncomplete) count = before;
    if (r < 0) return r;
    const TiXmlElement* groups = root->FirstChildElement("groups");
    if (groups == nullptr) return r;
    for (const TiXmlElement* g = groups->FirstChildElement("groupid"); g != nullptr && count < kMaxGroups;
         g = g->NextSiblingElement("groupid")) {
      const TiXmlNode* child = g->FirstChild();
      groupid[count++] = child != nullptr ? ReadUnsigned32(child->Value()) : 0;
    }
    return r;
  });
}

const CodecField KGMCUGetGroupRequest::kFields[] = {
    Field<&KGMCUGetGroupRequest::id>("id"),
    Field<&KGMCUGetGroupRequest::type>("type"),
    Field<&KGMCUGetGroupRequest::subType>("subType", kFieldI32AsU32),
    Field<&KGMCUGetGroupRequest::code>("code"),
    Field<&KGMCUGetGroupRequest::reserved>("reserved", kFieldLast),
};
const FormSpec KGMCUGetGroupRequest::kSpec =
    MakeFormSpec(KGMCUGetGroupRequest::kFields, 256, 256, false);

const CodecField KGMCUGetDomainADSByIdRequest::kFields[] = {
    Field<&KGMCUGetDomainADSByIdRequest::id>("id"),
    Field<&KGMCUGetDomainADSByIdRequest::type>("type", kFieldLast),
};
const FormSpec KGMCUGetDomainADSByIdRequest::kSpec =
    MakeFormSpec(KGMCUGetDomainADSByIdRequest::kFields, 192, 1024, false);
