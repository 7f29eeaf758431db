#include "messages/vehicle/VehicleSessionMessages.h"

#include <tinyxml.h>

#include "QZ_API/QZ_Text.h"
#include "messaging/DecodeGuard.h"
#include "messaging/NumberText.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlCodec.h"

using CarInfo = KGMCUCarInfoRequest;

// Appends behind the text already in the body; msg1 only when set, as
// "&msg1=..." behind the stream type.
const CodecField KGMCUCarInfoRequest::kFields[] = {
    Field<&CarInfo::cameraid>("cameraid"),
    Field<&CarInfo::type>("type"),
    Field<&CarInfo::streamtype>("streamtype", kFieldLast),
    Field<&CarInfo::msg1>("msg1", kFieldOptionalPair),
};
const FormSpec KGMCUCarInfoRequest::kSpec = MakeFormSpec(CarInfo::kFields, 192, 128, false);

namespace {

enum class Slot : uint8_t { U32, I16, I8, Text };

struct AnswerItem {
  const char* name;
  void* at;
  Slot slot;
  uint32_t width;  // bytes of a text
};

// The answer's numbers go out as "%u" of the sign-widened value, so a
// narrow field holding -1 is written 4294967295.
uint32_t WidenedValue(const AnswerItem& item) {
  switch (item.slot) {
    case Slot::U32: return *static_cast<const uint32_t*>(item.at);
    case Slot::I16: return static_cast<uint32_t>(static_cast<int32_t>(*static_cast<const int16_t*>(item.at)));
    case Slot::I8: return static_cast<uint32_t>(static_cast<int32_t>(*static_cast<const int8_t*>(item.at)));
    case Slot::Text: break;
  }
  return 0;
}

// strtoul base 10, the field's width keeping the low bits.
void StoreAnswerValue(const AnswerItem& item, const char* text) {
  if (item.slot == Slot::Text) {
    StoreValueAt(item.at, FieldKind::Text, item.width, 0, text);
    return;
  }
  const uint32_t value = ReadUnsigned32(text);
  switch (item.slot) {
    case Slot::U32: *static_cast<uint32_t*>(item.at) = value; break;
    case Slot::I16: *static_cast<int16_t*>(item.at) = static_cast<int16_t>(static_cast<uint16_t>(value)); break;
    case Slot::I8: *static_cast<int8_t*>(item.at) = static_cast<int8_t>(static_cast<uint8_t>(value)); break;
    case Slot::Text: break;
  }
}

}  // namespace

int KGMCUCarInfoResponse::Encode() {
  const AnswerItem items[] = {
      {"ip", ip, Slot::Text, sizeof(ip)},
      {"port", &port, Slot::U32, 0},
      {"rate", &rate, Slot::I16, 0},
      {"type", &type, Slot::I16, 0},
      {"stum", &stum, Slot::I8, 0},
      {"protocol", &protocol, Slot::U32, 0},
      {"stumport", &stumport, Slot::I16, 0},
      {"model", &model, Slot::I16, 0},
      {"manufacturer", &manufacturer, Slot::I16, 0},
      {"session", &session, Slot::U32, 0},
      {"token", &token, Slot::U32, 0},
      {"url", url, Slot::Text, sizeof(url)},
      {"username", username, Slot::Text, sizeof(username)},
      {"password", password, Slot::Text, sizeof(password)},
  };
  TiXmlDocument document;
  TiXmlElement* root = XmlStartDocument(&document);
  for (const AnswerItem& item : items) {
    char number[64];
    const char* text = static_cast<const char*>(item.at);
    if (item.slot != Slot::Text) {
      SafeSnprintf(number, sizeof(number), "%u", WidenedValue(item));
      text = number;
    }
    XmlAddTextElement(root, item.name, text);
  }
  if (XmlPrintToBody(*this, document) < 0) return -1;
  return XmlFinish(*this);
}

int KGMCUCarInfoResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUCarInfoResponse", [&] {
    // Read in this order, every element required: the first one missing
    // ends the read with the fields before it already set.
    const AnswerItem items[] = {
        {"port", &port, Slot::U32, 0},
        {"type", &type, Slot::I16, 0},
        {"rate", &rate, Slot::I16, 0},
        {"stum", &stum, Slot::I8, 0},
        {"protocol", &protocol, Slot::U32, 0},
        {"stumport", &stumport, Slot::I16, 0},
        {"model", &model, Slot::I16, 0},
        {"manufacturer", &manufacturer, Slot::I16, 0},
        {"session", &session, Slot::U32, 0},
        {"token", &token, Slot::U32, 0},
        {"ip", ip, Slot::Text, sizeof(ip)},
        {"url", url, Slot::Text, sizeof(url)},
        {"username", username, Slot::Text, sizeof(username)},
        {"password", password, Slot::Text, sizeof(password)},
    };
    TiXmlDocument document;
    TiXmlElement* root = nullptr;
    int r = XmlDecodeBody(*this, text, length, XmlComplete::Strict, &document, &root);
    if (r < 0) return r;
    for (const AnswerItem& item : items) {
      const TiXmlElement* element = root->FirstChildElement(item.name);
      if (!element) return kDecodeError;
      if (const TiXmlNode* child = element->FirstChild()) StoreAnswerValue(item, child->Value());
    }
    return r;
  });
}

int KGMCUStopCarInfoRequest::Encode() { return EncodeSessionUselessParam(*this, session); }
int KGMCUStopCarInfoRequest::Decode(const char* text, uint32_t length) {
  return DecodeSessionParam(*this, text, length, session);
}
