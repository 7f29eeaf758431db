#include "messages/management/LabelPesMessages.h"

#include <pugixml.hpp>

#include <cstring>

#include "messaging/DecodeGuard.h"
#include "messaging/DocumentBody.h"
#include "messaging/XmlMemoryWriter.h"

const CodecField KGMGetLabelByFormCodeRequest::kFields[] = {
    Field<&KGMGetLabelByFormCodeRequest::formCode>("formCode"),
};
const FormSpec KGMGetLabelByFormCodeRequest::kSpec =
    MakeUrlHelperFormSpec(KGMGetLabelByFormCodeRequest::kFields);

const CodecField KGMBorvikPicInPicResponse::kFields[] = {
    Field<&KGMBorvikPicInPicResponse::state>("state"),
};
const FormSpec KGMBorvikPicInPicResponse::kSpec =
    MakeUrlHelperFormSpec(KGMBorvikPicInPicResponse::kFields);

const CodecField KGMPESGetChnlIdRequest::kFields[] = {
    Field<&KGMPESGetChnlIdRequest::_devId>("_devId"),
};
const FormSpec KGMPESGetChnlIdRequest::kSpec = MakeUrlHelperFormSpec(KGMPESGetChnlIdRequest::kFields);

int KGMGetLabelByFormCodeResponse::Encode() {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = document.append_child("LabelInfo");
  for (const std::string& label : labels) {
    root.append_child("Unit").append_attribute("label") = label.c_str();
  }
  XmlStringWriter out;
  document.save(out, "\t", pugi::format_indent);
  if (PlaceDocument(*this, out.text(), CONTENT_TYPE_OCTET_STREAM) < 0) return -1;
  return HTTPCommon::Encode();
}

int KGMGetLabelByFormCodeResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("GetLabelByFormCode", [&] {
    const int r = DecodeRequireBody(*this, text, length);
    if (r < 0) return r;
    pugi::xml_document document;
    document.load_buffer(body, strnlen(body, sizeof(body)));  // the status is not examined
    for (pugi::xml_node unit : document.child("LabelInfo").children("Unit")) {
      labels.emplace_back(unit.attribute("label").value());
    }
    return r;
  });
}
