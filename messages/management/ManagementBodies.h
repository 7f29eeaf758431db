// The XML document body of the management answers: the shared
// EncodeXmlHelperAnswer (messaging/XmlHelper.h) under its earlier name.
#ifndef MESSAGES_MANAGEMENT_MANAGEMENTBODIES_H
#define MESSAGES_MANAGEMENT_MANAGEMENTBODIES_H

#include "messaging/XmlHelper.h"

inline int EncodeXmlHelperBody(KGMMessage& message, XmlHelper& helper) {
  return EncodeXmlHelperAnswer(message, helper);
}

#endif  // MESSAGES_MANAGEMENT_MANAGEMENTBODIES_H
