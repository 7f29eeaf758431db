// Bases that give a message class its Encode and Decode when the class's
// whole body is a table (form pairs, XML elements) or a shared body, so a
// catalogue class is only its members and, for the table shapes, its
// field table and spec:
//
//   class KGMCUExampleRequest : public FormRequest<KGMCUExampleRequest> {
//    public:
//     uint32_t id = 0;
//     static const CodecField kFields[];
//     static const FormSpec kSpec;
//   };
//   class KGMCUExampleResponse : public UselessResponse {};
//
// The classes still derive from KGMMessageRequest or KGMMessageResponse
// (through these bases) and may override either slot where one direction
// of their body is bespoke.
#ifndef MESSAGING_MESSAGESHAPES_H
#define MESSAGING_MESSAGESHAPES_H

#include <cstdint>

#include "messaging/FormCodec.h"
#include "messaging/KGMMessage.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlCodec.h"

// Encode and Decode are the given shared bodies.
template <class Base, auto EncodeBody, auto DecodeBody>
class SharedBodyMessage : public Base {
 public:
  int Encode() override { return EncodeBody(*this); }
  int Decode(const char* text, uint32_t length) override { return DecodeBody(*this, text, length); }
};

// The XML answer with the one element "useless".
using UselessResponse =
    SharedBodyMessage<KGMMessageResponse, &EncodeXmlUselessResponse, &DecodeXmlEmptyResponse>;
using UselessRequest =
    SharedBodyMessage<KGMMessageRequest, &EncodeXmlUselessResponse, &DecodeXmlEmptyResponse>;
// The same answer, read with "useless" optional (DecodeXmlEmptyBody).
using OptionalUselessResponse =
    SharedBodyMessage<KGMMessageResponse, &EncodeXmlUselessResponse, &DecodeXmlEmptyBody>;
// Only the HTTP text is finished from what the sender filled in; decode
// checks the framing (-2 while a body under 8192 bytes is incomplete).
using FrameOnlyRequest = SharedBodyMessage<KGMMessageRequest, &EncodeFinishOnly, &DecodeCheckLength>;
using FrameOnlyResponse = SharedBodyMessage<KGMMessageResponse, &EncodeFinishOnly, &DecodeCheckLength>;
// The same, but any short body is -1 (whatever Content-Length says).
using CompleteFrameRequest =
    SharedBodyMessage<KGMMessageRequest, &EncodeFinishOnly, &DecodeRequireBody>;
using CompleteFrameResponse =
    SharedBodyMessage<KGMMessageResponse, &EncodeFinishOnly, &DecodeRequireBody>;
// The body the sender placed, under the URL "http://%s:%d/%s" (content
// type 5); framing checked on decode.
using PlacedBodyRequest =
    SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrl, &DecodeCheckLength>;
// An XML body the sender placed (content type 1); framing checked on decode.
using XmlBodyResponse = SharedBodyMessage<KGMMessageResponse, &EncodeXmlBody, &DecodeCheckLength>;

// The body the sender placed under content type 5 (octet stream), 1 (XML)
// or 7 (JSON); a short body below 8192 bytes is -1 on receipt.
using OctetStreamAnswer =
    SharedBodyMessage<KGMMessageResponse, &FinishOctetStreamBody, &DecodeCheckLengthStrict>;
using XmlBodyStrictResponse =
    SharedBodyMessage<KGMMessageResponse, &EncodeXmlBody, &DecodeCheckLengthStrict>;
using JsonBodyResponse =
    SharedBodyMessage<KGMMessageResponse, &FinishJsonBody, &DecodeCheckLengthStrict>;
// The operation URL with the XML (content type 1) or octet-stream
// (content type 5) body the sender placed; a short body below 8192 bytes
// is -1 on receipt.
using XmlUrlStrictRequest =
    SharedBodyMessage<KGMMessageRequest, &EncodeXmlOperationUrl, &DecodeCheckLengthStrict>;
using OctetUrlStrictRequest =
    SharedBodyMessage<KGMMessageRequest, &EncodeOperationUrl, &DecodeCheckLengthStrict>;

// Form pairs by `Derived::kSpec`.
template <class Derived, class Base = KGMMessageRequest>
class FormRequest : public Base {
 public:
  int Encode() override { return FormEncode(*this, Derived::kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, Derived::kSpec, text, length);
  }
};

// A form answer by `Derived::kSpec` (no URL).
template <class Derived, class Base = KGMMessageResponse>
class FormResponse : public Base {
 public:
  int Encode() override { return FormEncodeAnswer(*this, Derived::kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return FormDecode(*this, Derived::kSpec, text, length);
  }
};

// XML elements by `Derived::kSpec`.
template <class Derived, class Base = KGMMessageResponse>
class XmlMessage : public Base {
 public:
  int Encode() override { return XmlEncode(*this, Derived::kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, Derived::kSpec, text, length);
  }
};

// XML elements written by `Derived::kSpec` and read by `Derived::kDecodeSpec`
// (another order or other rules on receipt).
template <class Derived, class Base = KGMMessageResponse>
class XmlTwoOrderMessage : public Base {
 public:
  int Encode() override { return XmlEncode(*this, Derived::kSpec); }
  int Decode(const char* text, uint32_t length) override {
    return XmlDecode(*this, Derived::kDecodeSpec, text, length);
  }
};

// The PTZ-type answer: "clientname", "level" and "useless", read back with
// "useless" required (`Complete` lenient for the device-set answer; a
// 32-bit `Level` for the control-out answer).
template <typename Level, XmlComplete Complete = XmlComplete::Strict>
class ClientLevelAnswer : public KGMMessageResponse {
 public:
  int Encode() override { return EncodeXmlClientLevelResponse(*this, clientname, level); }
  int Decode(const char* text, uint32_t length) override {
    return DecodeXmlPtzResponse(*this, text, length, clientname, level, Complete);
  }

  char clientname[64] = {};
  Level level = 0;
};
using ClientLevelResponse = ClientLevelAnswer<uint8_t>;

#endif  // MESSAGING_MESSAGESHAPES_H
