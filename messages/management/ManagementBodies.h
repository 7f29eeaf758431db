// Bodies of the management family built from the engine's blocks: XmlHelper
// answers saved over the body.
#ifndef MESSAGES_MANAGEMENT_MANAGEMENTBODIES_H
#define MESSAGES_MANAGEMENT_MANAGEMENTBODIES_H

class KGMMessage;
class XmlHelper;

// Saves the document into the body (Content-Length = its length, content
// type 1) and finishes the HTTP text. 0, or -1 (logged, nothing sent) when
// the document passes 8191 characters: it is refused rather than sent cut.
int EncodeXmlHelperBody(KGMMessage& message, XmlHelper& helper);

#endif  // MESSAGES_MANAGEMENT_MANAGEMENTBODIES_H
