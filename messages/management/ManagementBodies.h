// Bodies of the management family built from the engine's blocks: XmlHelper
// answers saved over the body, and UrlHelper form answers (no URL).
#ifndef MESSAGES_MANAGEMENT_MANAGEMENTBODIES_H
#define MESSAGES_MANAGEMENT_MANAGEMENTBODIES_H

struct FormSpec;
class KGMMessage;
class XmlHelper;

// Saves the document into the body (Content-Length = its length, content
// type 1) and finishes the HTTP text. 0, or -1 (logged, nothing sent) when
// the document passes 8191 characters: it is refused rather than sent cut.
int EncodeXmlHelperBody(KGMMessage& message, XmlHelper& helper);

// The form pairs of `spec` over the body of an answer, content type 5,
// Content-Length the body's length, the HTTP text. -1 (nothing sent) when
// a text value is refused.
int EncodeFormAnswer(KGMMessage& message, const FormSpec& spec);

#endif  // MESSAGES_MANAGEMENT_MANAGEMENTBODIES_H
