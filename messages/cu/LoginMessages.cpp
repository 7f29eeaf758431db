#include "messages/cu/LoginMessages.h"

#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/UrlHelper.h"
#include "messaging/XmlHelper.h"

namespace {

// The body text of a received message, or null when the HTTP text does
// not parse or its body is not complete.
const char* ReceivedBody(HTTPCommon& http, const char* text, uint32_t length, int* r) {
  *r = http.Decode(text, length);
  if (*r < 0 || http.bodyLength < http.contentLength) return nullptr;
  return http.body;
}

}  // namespace

// ---- cuLogin request ----------------------------------------------------------

int KGMCULoginRequest::Encode() {
  if (!BuildOperationUrl(*this)) return -1;
  UrlHelper form;
  // The helper refuses a text holding "&" or "=" and logs only its key:
  // the password and the digest pass through here.
  form.SetUInt("id", id);
  form.SetString("username", username);
  form.SetString("password", password);
  form.SetInt("_role", _role);
  form.SetString("_macAddr", _macAddr.c_str());
  form.SetInt("auth", auth);
  form.SetString("realm", realm.c_str());
  form.SetString("nonce", nonce.c_str());
  form.SetString("response", response.c_str());
  form.SetInt("loginType", loginType);
  form.SetString("cuVersion", cuVersion.c_str());
  if (!PlaceUrlHelperForm(*this, form)) return -1;  // at most 8191 characters
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}

int KGMCULoginRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCULoginRequest::Decode", [&]() -> int {
    int r = 0;
    const char* received = ReceivedBody(*this, text, length, &r);
    if (received == nullptr) return kDecodeError;
    UrlHelper form;
    form.Parse(received);
    // Signed reads saturate at the 32-bit bounds; the id goes as "%u" and
    // is read so, so an id above 2147483647 arrives whole.
    id = form.GetUInt("id");
    _role = form.GetInt("_role");
    auth = form.GetInt("auth");
    loginType = form.GetInt("loginType");
    if (form.Has("username")) form.GetString("username", username, sizeof(username));
    if (form.Has("password")) form.GetString("password", password, sizeof(password));
    _macAddr = form.GetString("_macAddr");
    realm = form.GetString("realm");
    nonce = form.GetString("nonce");
    response = form.GetString("response");
    cuVersion = form.GetString("cuVersion");
    return r;
  });
}

// ---- cuLogin response ---------------------------------------------------------

int KGMCULoginResponse::Encode() {
  XmlHelper xml;
  xml.SetString("sessionkey", sessionkey);
  xml.SetInt("time", time);
  xml.SetUInt("id", id);
  xml.SetUInt("expires", expires);
  xml.SetString("addr", addr);
  xml.SetString("alias", alias);
  xml.SetString("version", version);
  xml.SetInt("level", level);
  xml.SetString("userrealname", userrealname);
  xml.SetString("_coding", _coding);
  xml.SetString("_codeName", _codeName);
  xml.SetString("_clientVersion", _clientVersion);
  xml.SetString("_platFormVersion", _platFormVersion);
  xml.SetInt("_customerType", _customerType);
  xml.SetString("realm", realm.c_str());
  xml.SetString("nonce", nonce.c_str());
  xml.SetInt("hideRecord", hideRecord);
  xml.SetInt("taskRight", taskRight);
  xml.SetInt("whiteList", whiteList);
  xml.SetInt("previewRight", previewRight);
  xml.SetString("salesManId", salesManId);
  xml.SetInt("isLeader", isLeader);
  xml.SetString("callNumber", callNumber);
  xml.SetInt("singleSupervise", singleSupervise);
  xml.SetInt("UnifiedConfig", UnifiedConfig);
  xml.SetUInt("curServerTime", curServerTime);
  xml.SetInt("needAlarmType", needAlarmType);
  // A document over 8191 characters is refused instead of being sent cut.
  return EncodeXmlHelperAnswer(*this, xml);
}

int KGMCULoginResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCULoginResponse::Decode", [&]() -> int {
    int r = 0;
    const char* received = ReceivedBody(*this, text, length, &r);
    if (received == nullptr) return kDecodeError;
    // A body that is no XML reads as an empty document: every field takes
    // its empty value.
    XmlHelper xml;
    xml.Parse(received);
    xml.GetString("sessionkey", sessionkey, sizeof(sessionkey));
    time = xml.GetInt("time");
    // Written "%u": read unsigned, so values above 2147483647 arrive whole.
    id = xml.GetUInt("id");
    expires = xml.GetUInt("expires");
    xml.GetString("addr", addr, sizeof(addr));
    xml.GetString("alias", alias, sizeof(alias));
    xml.GetString("version", version, sizeof(version));
    level = xml.GetInt("level");
    xml.GetString("userrealname", userrealname, sizeof(userrealname));
    xml.GetString("_coding", _coding, sizeof(_coding));
    xml.GetString("_codeName", _codeName, sizeof(_codeName));
    xml.GetString("_clientVersion", _clientVersion, sizeof(_clientVersion));
    xml.GetString("_platFormVersion", _platFormVersion, sizeof(_platFormVersion));
    _customerType = xml.GetInt("_customerType");
    realm = xml.GetString("realm");
    nonce = xml.GetString("nonce");
    hideRecord = xml.GetInt("hideRecord");
    taskRight = xml.GetInt("taskRight");
    whiteList = xml.GetInt("whiteList");
    previewRight = xml.GetInt("previewRight");
    xml.GetString("salesManId", salesManId, sizeof(salesManId));
    isLeader = xml.GetInt("isLeader");
    xml.GetString("callNumber", callNumber, sizeof(callNumber));
    singleSupervise = xml.GetInt("singleSupervise");
    UnifiedConfig = xml.GetInt("UnifiedConfig");
    curServerTime = xml.GetUInt("curServerTime");
    needAlarmType = xml.GetInt("needAlarmType");
    return r;
  });
}

// ---- cuHeartbeat ----------------------------------------------------------------

const CodecField KGMCUHeartBeatRequest::kFields[] = {
    Field<&KGMCUHeartBeatRequest::id>("id"),
    Field<&KGMCUHeartBeatRequest::expires>("expires", kFieldLast),
};
const FormSpec KGMCUHeartBeatRequest::kSpec =
    MakeFormSpec(KGMCUHeartBeatRequest::kFields, 128, 128, false);

const CodecField KGMCUHeartBeatResponse::kFields[] = {
    Field<&KGMCUHeartBeatResponse::unit>("unit", kFieldRequired),
    Field<&KGMCUHeartBeatResponse::time>("time", kFieldRequired),
    Field<&KGMCUHeartBeatResponse::expires>("expires", kFieldRequired),
};
const XmlSpec KGMCUHeartBeatResponse::kSpec = MakeXmlSpec(KGMCUHeartBeatResponse::kFields);
