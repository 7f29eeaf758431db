// Form posts to the web administration of a cascaded platform: linked
// devices under "/admin/cascade_" and user channels under
// "/admin/userchncascade_". The URL is the destination host text and the
// fixed path; the content type is the form type. Only the user-channel
// delete builds its body; the other posts send the form text their sender
// placed in the body.
#ifndef MESSAGES_MANAGEMENT_USERCHANNELWEBMESSAGES_H
#define MESSAGES_MANAGEMENT_USERCHANNELWEBMESSAGES_H

#include <cstdint>

#include "messaging/CodecField.h"
#include "messaging/DataBlock.h"
#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"

// A post whose body is the sender's: URL and content type only.
class SenderBodyWebPost : public KGMMessageRequest {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

 protected:
  virtual const char* Path() const = 0;
};

// Members the sender may use; no codec writes or reads them.
class TwoNumberWebPost : public SenderBodyWebPost {
 public:
  uint32_t first = 0;
  uint32_t second = 0;
  DataBlock ownedBuffers;
};

class NumbersAndTextWebPost : public SenderBodyWebPost {
 public:
  uint32_t first = 0;
  uint32_t second = 0;
  char text[4096] = {};
  DataBlock ownedBuffers;
};

#define EAS_WEB_POST_CLASS(Name, Base)  \
  class Name : public Base {            \
   protected:                           \
    const char* Path() const override;  \
  }

EAS_WEB_POST_CLASS(KGMWebAddAllLinkedDeviceRequest, TwoNumberWebPost);
EAS_WEB_POST_CLASS(KGMWebAddLinkedDeviceRequest, NumbersAndTextWebPost);
EAS_WEB_POST_CLASS(KGMWebModifyLinkedDeviceRequest, NumbersAndTextWebPost);
EAS_WEB_POST_CLASS(KGMWebDeleteLinkedDeviceRequest, NumbersAndTextWebPost);
EAS_WEB_POST_CLASS(KGMWeb_AddAllUserChnRequest, TwoNumberWebPost);
EAS_WEB_POST_CLASS(KGMWeb_AddUserChnRequest, TwoNumberWebPost);
EAS_WEB_POST_CLASS(KGMWeb_ModifyUserChnRequest, TwoNumberWebPost);

#undef EAS_WEB_POST_CLASS

// The user-channel delete: domainId, sessionId (signed decimal) and the
// user list, built in a UrlHelper over the body.
class KGMWeb_DeleteUserChnRequest : public KGMMessageRequest {
 public:
  int Encode() override { return FormEncode(*this, kSpec); }
  int Decode(const char* text, uint32_t length) override;

  int32_t sessionId = 0;
  int32_t domainId = 0;
  char userids[1024] = {};

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// The linked-device answers keep the first 15 characters of the reply.
class LinkedDeviceWebResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;

  char resultText[16] = {};
};

class KGMWebAddAllLinkedDeviceResponse : public LinkedDeviceWebResponse {};
class KGMWebAddLinkedDeviceResponse : public LinkedDeviceWebResponse {};
class KGMWebModifyLinkedDeviceResponse : public LinkedDeviceWebResponse {};
class KGMWebDeleteLinkedDeviceResponse : public LinkedDeviceWebResponse {};

// The user-channel answers keep nothing.
class UserChannelWebResponse : public KGMMessageResponse {
 public:
  int Encode() override;
  int Decode(const char* text, uint32_t length) override;
};

class KGMWeb_AddAllUserChnResponse : public UserChannelWebResponse {};
class KGMWeb_AddUserChnResponse : public UserChannelWebResponse {};
class KGMWeb_ModifyUserChnResponse : public UserChannelWebResponse {};
class KGMWeb_DeleteUserChnResponse : public UserChannelWebResponse {};

#endif  // MESSAGES_MANAGEMENT_USERCHANNELWEBMESSAGES_H
