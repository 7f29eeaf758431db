// The XmlHelper answers of the management family: the document saved over
// the body, refused when it passes 8191 characters rather than sent cut.
#ifndef MESSAGES_MANAGEMENT_XMLHELPERBODY_H
#define MESSAGES_MANAGEMENT_XMLHELPERBODY_H

class KGMMessage;
class XmlHelper;

// Saves the document into the body (Content-Length = its length, content
// type 1) and finishes the HTTP text. 0, or -1 (logged, nothing sent) when
// the document does not fit 8191 characters.
int EncodeXmlHelperBody(KGMMessage& message, XmlHelper& helper);

#endif  // MESSAGES_MANAGEMENT_XMLHELPERBODY_H
