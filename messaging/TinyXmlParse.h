// Parsing text with TinyXML without reading past the text.
//
// TinyXML steps over a whole UTF-8 sequence when it meets a lead byte, so a
// text that ends inside a multi-byte character makes it read past the
// terminating NUL. Every XML text the system parses with TinyXML goes
// through this call, which parses a copy padded with NULs behind the text.
#ifndef MESSAGING_TINYXMLPARSE_H
#define MESSAGING_TINYXMLPARSE_H

class TiXmlDocument;

// Parses `text` (up to its first NUL; null counts as empty) into
// `document`. Check document->Error() afterwards, as with Parse. Rows and
// columns (of nodes and of the error) are not counted.
void ParseXmlText(TiXmlDocument* document, const char* text);

#endif  // MESSAGING_TINYXMLPARSE_H
