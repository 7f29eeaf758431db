#include "messages/cu/PlaybackMessages.h"

#include <cstring>

#include "logging/LogPrint.h"
#include "messaging/SharedCodecs.h"
#include "messaging/UrlHelper.h"

namespace {

// A text holding "&" or "=" would read back as other pairs of the map.
bool MapTextIsSafe(const char* key, const char* text) {
  if (std::strpbrk(text, "&=") == nullptr) return true;
  QZ_LOG(LOG_WARNING, "cuStartPlayBack: %s holds '&' or '='; request not built", key);
  return false;
}

}  // namespace

int KGMCUStartPlayBackRequest::Encode() {
  if (!MapTextIsSafe("diskid", diskid) || !MapTextIsSafe("cameraid", cameraid) ||
      !MapTextIsSafe("filename", filename)) {
    return -1;
  }
  BuildOperationUrl(*this);
  UrlHelper form;
  form.SetUInt("id", id);
  form.SetInt("source", source);
  form.SetUInt("ssId", ssId);
  form.SetUInt("handle", handle);
  form.SetString("diskid", diskid);
  form.SetString("cameraid", cameraid);
  form.SetString("filename", filename);
  form.SetUInt("playbackMode", playbackMode);
  contentLength = form.Save(body, kHttpBodyCapacity);
  contentType = CONTENT_TYPE_OCTET_STREAM;
  return HTTPCommon::Encode();
}

int KGMCUStartPlayBackRequest::Decode(const char* text, uint32_t length) {
  const int r = HTTPCommon::Decode(text, length);
  if (r < 0 || bodyLength < contentLength) return -1;
  UrlHelper form;
  form.Parse(body);
  form.GetString("filename", filename, sizeof(filename));
  form.GetString("cameraid", cameraid, sizeof(cameraid));
  form.GetString("diskid", diskid, sizeof(diskid));
  id = form.GetUInt("id");
  source = static_cast<uint8_t>(form.GetUInt("source"));
  ssId = form.GetUInt("ssId");
  handle = form.GetUInt("handle");
  playbackMode = form.GetUInt("playbackMode");
  return r;
}

int KGMCUStartPlayBackResponse::Encode() {
  return EncodeXmlPlaybackResponse(*this, url, session, prot, token);
}
int KGMCUStartPlayBackResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlPlaybackResponse(*this, text, length, url, session, prot, token);
}

int KGMCUStopVideoResponse::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMCUStopVideoResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlOptionalUselessResponse(*this, text, length);
}

const CodecField KGMCUStopVideoRequest::kFields[] = {
    Field<&KGMCUStopVideoRequest::planId>("planId"),
    Field<&KGMCUStopVideoRequest::session>("session", kFieldLast),
};
const FormSpec KGMCUStopVideoRequest::kSpec =
    MakeFormSpec(KGMCUStopVideoRequest::kFields, 128, 128, false);

using TimePlay = KGMCUTimePlayRequest;
const CodecField KGMCUTimePlayRequest::kFields[] = {
    Field<&TimePlay::id>("id"),
    Field<&TimePlay::source>("source"),
    Field<&TimePlay::cameraid>("cameraid"),
    Field<&TimePlay::endtime>("endtime"),
    Field<&TimePlay::streamtype>("streamtype"),
    Field<&TimePlay::recordType>("recordType"),
    Field<&TimePlay::begintime>("begintime", kFieldLast),
};
const FormSpec KGMCUTimePlayRequest::kSpec = MakeFormSpec(TimePlay::kFields, 256, 256, false);

using IscsiPlay = KGMCUIscsiPlaybackByTimeRequest;
const CodecField KGMCUIscsiPlaybackByTimeRequest::kFields[] = {
    Field<&IscsiPlay::id>("id"),
    Field<&IscsiPlay::cameraid>("cameraid"),
    Field<&IscsiPlay::begintime>("begintime"),
    Field<&IscsiPlay::endtime>("endtime"),
    Field<&IscsiPlay::streamtype>("streamtype"),
    Field<&IscsiPlay::size>("size"),
    Field<&IscsiPlay::diskid>("diskid", kFieldLast),
};
const FormSpec KGMCUIscsiPlaybackByTimeRequest::kSpec =
    MakeFormSpec(IscsiPlay::kFields, 256, 256, false);
