// Placeholder bodies; the leveled logger replaces this file.
#include "logging/LogPrint.h"

bool LogPrint(LogCore*, int, const char*, int, const char*, ...) { return true; }
void LogWrite(int, const char*, int, const char*, ...) {}
