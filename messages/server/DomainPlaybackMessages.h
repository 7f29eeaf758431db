// "startDomainPlayback" (operation 110): a peer unit starts the playback
// of a camera of another domain and answers with session, URL, token and
// protocol.
#ifndef MESSAGES_SERVER_DOMAINPLAYBACKMESSAGES_H
#define MESSAGES_SERVER_DOMAINPLAYBACKMESSAGES_H

#include <cstdint>

#include "messaging/MessageShapes.h"

class KGMDomainPlayRequest : public FormRequest<KGMDomainPlayRequest> {
 public:
  uint32_t id = 0;
  char cameraid[64] = {};
  uint32_t devtype = 0;
  char url[1024] = {};  // the playback's URL (the message's own URL is Http().url)
  uint32_t token = 0;

  static const CodecField kFields[];
  static const FormSpec kSpec;
};

// All four elements are required; each is looked up by name.
class KGMDomainPlayResponse : public XmlMessage<KGMDomainPlayResponse> {
 public:
  uint32_t session = 0;
  char url[1024] = {};
  uint32_t token = 0;
  uint32_t prot = 0;

  static const CodecField kFields[];
  static const XmlSpec kSpec;
};

#endif  // MESSAGES_SERVER_DOMAINPLAYBACKMESSAGES_H
