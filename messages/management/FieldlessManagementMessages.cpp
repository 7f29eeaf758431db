#include "messages/management/FieldlessManagementMessages.h"

#include "messaging/SharedCodecs.h"
