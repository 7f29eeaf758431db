#include "messages/management/UserChannelWebMessages.h"

#include <iterator>

#include "messaging/SharedCodecs.h"

namespace {

// The user-channel delete: its pairs through a UrlHelper, posted to its path.
FormSpec DeletePostSpec(const CodecField* fields, size_t count) {
  FormSpec spec{fields, count, 0, 0, false};
  spec.style = FormStyle::UrlHelper;
  spec.url = FormUrl::HostPath;
  spec.path = "/admin/userchncascade_deleteUserChn.action";
  spec.contentType = CONTENT_TYPE_CUSTOM;
  spec.contentTypeText = kWebFormContentType;
  return spec;
}

}  // namespace

int SenderBodyWebPost::Encode() { return EncodeWebPost(*this, Path()); }
int SenderBodyWebPost::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}

const char* KGMWebAddAllLinkedDeviceRequest::Path() const {
  return "/admin/cascade_addAllLinkedDev.action";
}
const char* KGMWebAddLinkedDeviceRequest::Path() const {
  return "/admin/cascade_addLinkedDev.action";
}
const char* KGMWebModifyLinkedDeviceRequest::Path() const {
  return "/admin/cascade_modifyLinkedDev.action";
}
const char* KGMWebDeleteLinkedDeviceRequest::Path() const {
  return "/admin/cascade_deleteLinkedDev.action";
}
const char* KGMWeb_AddAllUserChnRequest::Path() const {
  return "/admin/userchncascade_addAllUserChn.action";
}
const char* KGMWeb_AddUserChnRequest::Path() const {
  return "/admin/userchncascade_addUserChn.action";
}
const char* KGMWeb_ModifyUserChnRequest::Path() const {
  return "/admin/userchncascade_modifyUserChn.action";
}

using DeleteUserChn = KGMWeb_DeleteUserChnRequest;
const CodecField KGMWeb_DeleteUserChnRequest::kFields[] = {
    Field<&DeleteUserChn::domainId>("domainId"),
    Field<&DeleteUserChn::sessionId>("sessionId"),
    Field<&DeleteUserChn::userids>("userids"),
};
const FormSpec KGMWeb_DeleteUserChnRequest::kSpec =
    DeletePostSpec(DeleteUserChn::kFields, std::size(DeleteUserChn::kFields));

// Only frames the post; the form text stays in the body.
int KGMWeb_DeleteUserChnRequest::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}

int LinkedDeviceWebResponse::Encode() { return EncodeFinishOnly(*this); }
int LinkedDeviceWebResponse::Decode(const char* text, uint32_t length) {
  return DecodeWebResult(*this, text, length, resultText);
}

int UserChannelWebResponse::Encode() { return EncodeFinishOnly(*this); }
int UserChannelWebResponse::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}
