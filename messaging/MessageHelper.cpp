#include "messaging/MessageHelper.h"

MessageHelper::~MessageHelper() = default;

int MessageHelper::AddRaw(const char* /*text*/) { return -1; }
