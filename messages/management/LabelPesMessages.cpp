#include "messages/management/LabelPesMessages.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"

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
  std::ostringstream out;
  document.save(out, "\t", pugi::format_indent);
  const std::string text = out.str();
  // A list cut at the body's end would be malformed XML at the peer.
  if (text.size() >= sizeof(body)) {
    QZ_LOG(LOG_WARNING, "label list of %zu labels needs %zu bytes: not sent", labels.size(),
           text.size());
    return -1;
  }
  std::memcpy(body, text.c_str(), text.size() + 1);
  contentType = 5;
  contentLength = static_cast<int32_t>(text.size());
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
