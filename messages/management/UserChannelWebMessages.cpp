#include "messages/management/UserChannelWebMessages.h"

#include <iterator>

#include "messaging/SharedCodecs.h"

namespace {

const char kWebFormType[] = "application/x-www-form-urlencoded;charset=UTF-8";

FormSpec WebPost(const char* path) {
  return FormSpec{nullptr, 0, 128, 128, false, FormUrl::HostPath, path, CONTENT_TYPE_CUSTOM,
                  kWebFormType};
}

}  // namespace

int SenderBodyWebPost::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}

const FormSpec KGMWebAddAllLinkedDeviceRequest::kSpec =
    WebPost("/admin/cascade_addAllLinkedDev.action");
const FormSpec KGMWebAddLinkedDeviceRequest::kSpec = WebPost("/admin/cascade_addLinkedDev.action");
const FormSpec KGMWebModifyLinkedDeviceRequest::kSpec =
    WebPost("/admin/cascade_modifyLinkedDev.action");
const FormSpec KGMWebDeleteLinkedDeviceRequest::kSpec =
    WebPost("/admin/cascade_deleteLinkedDev.action");
const FormSpec KGMWeb_AddAllUserChnRequest::kSpec =
    WebPost("/admin/userchncascade_addAllUserChn.action");
const FormSpec KGMWeb_AddUserChnRequest::kSpec = WebPost("/admin/userchncascade_addUserChn.action");
const FormSpec KGMWeb_ModifyUserChnRequest::kSpec =
    WebPost("/admin/userchncascade_modifyUserChn.action");

using DeleteUserChn = KGMWeb_DeleteUserChnRequest;
const CodecField KGMWeb_DeleteUserChnRequest::kFields[] = {
    Field<&DeleteUserChn::domainId>("domainId"),
    Field<&DeleteUserChn::sessionId>("sessionId"),
    Field<&DeleteUserChn::userids>("userids"),
};
const UrlFormSpec KGMWeb_DeleteUserChnRequest::kSpec = {
    DeleteUserChn::kFields, std::size(DeleteUserChn::kFields), FormUrl::HostPath,
    UrlFormComplete::Strict, "/admin/userchncascade_deleteUserChn.action", CONTENT_TYPE_CUSTOM,
    kWebFormType};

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
