// Checks of host text that travels inside a form body. Form values go out
// raw, so a value holding "&" would add or override fields, and CR or LF
// could break the message head; such text is refused, not altered.
#ifndef SDK_HOSTTEXT_H
#define SDK_HOSTTEXT_H

#include <cstddef>

// Length of `text` within at most `width` bytes (the text ends at its NUL
// or at the end of its field).
size_t BoundedLength(const char* text, size_t width);

// True when the first `length` characters of `text` hold no "&", CR or
// LF. Otherwise logs a line naming `what` (never the value itself, which
// may be a secret) and returns false.
bool IsFormSafeText(const char* what, const char* text, size_t length);

// Copies at most `width` - 1 characters of `text` (also bounded by
// `sourceWidth`, the bytes the source field holds) into `out` and
// terminates it. A null text gives an empty field.
void CopyBounded(char* out, size_t width, const char* text, size_t sourceWidth);

#endif  // SDK_HOSTTEXT_H
