#include "messages/server/ResourceMessages.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/NumberText.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlCodec.h"

const CodecField KGMGetResourceRequest::kFields[] = {
    Field<&KGMGetResourceRequest::ResURL>("ResURL", kFieldLast),
};
const FormSpec KGMGetResourceRequest::kSpec =
    MakeFormSpec(KGMGetResourceRequest::kFields, 384, 4224, false);

const CodecField KGMLoginRequest::kFields[] = {
    Field<&KGMLoginRequest::Expires>("Expires"),
    Field<&KGMLoginRequest::Param>("Param", kFieldLast),
};
const FormSpec KGMLoginRequest::kSpec = MakeFormSpec(KGMLoginRequest::kFields, 4224, 4224, true);

const CodecField KGMNotifyServerInfoChangeRequest::kFields[] = {
    Field<&KGMNotifyServerInfoChangeRequest::Type>("Type", kFieldLast),
};
const FormSpec KGMNotifyServerInfoChangeRequest::kSpec =
    MakeFormSpec(KGMNotifyServerInfoChangeRequest::kFields, 4224, 4224, true);

const CodecField KGMGetServerInfoRequest::kFields[] = {
    Field<&KGMGetServerInfoRequest::Type>("Type", kFieldLast),
};
const FormSpec KGMGetServerInfoRequest::kSpec =
    MakeFormSpec(KGMGetServerInfoRequest::kFields, 384, 4224, false);

int KGMGetServerInfoResponse::Encode() {
  TiXmlDocument document;
  TiXmlElement* root = XmlStartDocument(&document);
  char text[64];
  std::snprintf(text, sizeof text, "%u", ServerType);
  XmlAddTextElement(root, "ServerType", text);
  for (const auto& unit : serverInfo) {
    TiXmlElement* info = new TiXmlElement("ServerInfo");
    std::snprintf(text, sizeof text, "%d", unit.first);
    info->SetAttribute("unitID", text);
    root->LinkEndChild(info);
    for (const auto& address : unit.second) {
      std::snprintf(text, sizeof text, "%s:%d", address.first.c_str(), address.second);
      XmlAddTextElement(info, "Address", text);
    }
  }
  if (XmlPrintToBody(*this, document) < 0) return -1;
  return XmlFinish(*this);
}

int KGMGetServerInfoResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMGetServerInfoResponse", [&]() -> int {
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    int r = XmlDecodeBody(*this, text, length, XmlComplete::Lenient, &document, &root);
    if (r < 0) return r;
    for (const TiXmlElement* info = root->FirstChildElement("ServerInfo"); info != nullptr;
         info = info->NextSiblingElement("ServerInfo")) {
      const char* unitText = info->Attribute("unitID");
      if (unitText == nullptr) {
        QZ_LOG(LOG_WARNING, "GetServerInfo answer: a ServerInfo element without unitID, refused");
        return kDecodeServerInfoWithoutUnit;
      }
      AddressMap addresses;
      for (const TiXmlElement* address = info->FirstChildElement("Address"); address != nullptr;
           address = address->NextSiblingElement("Address")) {
        const char* value = address->GetText();
        if (value == nullptr) continue;
        const char* colon = std::strchr(value, ':');
        if (colon == nullptr) continue;
        addresses[std::string(value, static_cast<size_t>(colon - value))] = ReadSigned32(colon + 1);
      }
      if (!addresses.empty()) serverInfo[ReadSigned32(unitText)] = std::move(addresses);
    }
    if (const TiXmlElement* type = root->FirstChildElement("ServerType")) {
      // Written "%u": read unsigned, so a type above 2147483647 arrives whole.
      ServerType = ReadUnsigned32(type->GetText());
    }
    return r;
  });
}
